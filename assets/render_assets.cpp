// render_assets <out-dir>: draws every picture and synthesises every sound of the game's Data
// folder into <out-dir>. Run at build time, so the repository holds only these sources.
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QSaveFile>
#include <QSet>
#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "pictures.h"
#include "qt/picture_files.h"
#include "sounds.h"
#include "wav_writer.h"

using namespace Qt::Literals::StringLiterals;

namespace {

struct Output {
  QString file;
  std::function<QByteArray()> contents;
};

[[noreturn]] void fail(const QString& message) {
  throw std::runtime_error(message.toStdString());
}

QByteArray png(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) fail(u"could not encode a PNG"_s);
  return bytes;
}

// The multiples of its logical size a picture is drawn at besides "name.png", each as
// "name@<n>x.png": the window shows each picture from the smallest drawing that covers the
// device pixels it takes, up to three times the designed size on a screen of double density.
constexpr int kDrawnScales[] = {2, 3, 4, 6};

// A picture comes in a file per scale, and as "name.png" at its logical size, so that the
// window at its designed size on a screen of ordinary density reads and scales a quarter of the
// pixels at start. That one is the double-size drawing scaled down.
std::vector<Output> picture(const QString& file, const std::function<QImage(qreal)>& render) {
  const auto drawn = std::make_shared<QImage>();
  const auto draw = [drawn, render]() -> const QImage& {
    if (drawn->isNull()) *drawn = render(2);
    return *drawn;
  };
  std::vector<Output> outputs{
      {file, [draw] {
         const QImage& image = draw();
         const QSize logical = (QSizeF(image.size()) / image.devicePixelRatio()).toSize();
         QImage small = image.scaled(logical, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
         small.setDevicePixelRatio(1);
         return png(small);
       }}};
  for (const int scale : kDrawnScales) {
    QString large = file;
    large.insert(large.lastIndexOf(u'.'), u"@%1x"_s.arg(scale));
    if (scale == 2)
      outputs.push_back({large, [draw] { return png(draw()); }});
    else
      outputs.push_back({large, [render, scale] { return png(render(scale)); }});
  }
  return outputs;
}

// The plain pixels of the first frame's pictures, taken from their PNGs, so that the window shows
// exactly what it would have decoded.
void addFirstFramePixels(std::vector<Output>& outputs) {
  const QStringList names = QString::fromUtf8(KUMINARABE_FIRST_FRAME_PICTURES).split(u',');
  std::vector<Output> pixels;
  for (const Output& o : outputs) {
    QString name = o.file;
    name.remove(u"@2x"_s);
    if (!names.contains(name)) continue;  // neither the picture nor its double-size drawing
    pixels.push_back({view::rawPicturePath(o.file), [png = o.contents] {
                        const QImage decoded = QImage::fromData(png(), "PNG");
                        if (decoded.isNull()) fail(u"could not decode a PNG just encoded"_s);
                        return view::encodeRawPicture(decoded);
                      }});
  }
  for (Output& o : pixels) outputs.push_back(std::move(o));
}

QByteArray wav(const std::vector<float>& samples) {
  return assets::encodeWav(samples);
}

std::vector<Output> allOutputs(const assets::Lettering& l) {
  using namespace assets;
  const auto face = [&l](const QString& text, QSizeF size) {
    return [&l, text, size](qreal scale) { return renderButtonFace(l, text, size, scale); };
  };
  const std::vector<std::pair<QString, std::function<QImage(qreal)>>> pictures{
      {u"title.png"_s, [&l](qreal scale) { return renderTitle(l, scale); }},
      {u"logo.png"_s, [&l](qreal scale) { return renderLogo(l, scale); }},
      {u"btn_hint.png"_s, face(u"ヒント"_s, kUpperButtonSize)},
      {u"btn_repeat.png"_s, face(u"やり直し"_s, kUpperButtonSize)},
      {u"btn_kaito.png"_s, face(u"正解例"_s, kUpperButtonSize)},
      {u"btn_shutudai.png"_s, face(u"出題"_s, kUpperButtonSize)},
      {u"btn_seiseki.png"_s, face(u"成績を見る"_s, kLowerButtonSize)},
      {u"btn_tuikamondai.png"_s, face(u"問題の追加"_s, kLowerButtonSize)},
      {u"btn_help.png"_s, face(u"操作方法"_s, kLowerButtonSize)},
      // The answer button swaps between these two while the answer replays.
      {u"kaito.png"_s, face(u"正解例"_s, kUpperButtonSize)},
      {u"stop.png"_s, face(u"停止"_s, kUpperButtonSize)},
      {u"caption_total.png"_s,
       [&l](qreal scale) { return renderCaption(l, u"(総手数)"_s, CaptionTint::Total, scale); }},
      {u"caption_record.png"_s,
       [&l](qreal scale) { return renderCaption(l, u"(最短記録)"_s, CaptionTint::Record, scale); }},
      {u"newrecord.png"_s, [&l](qreal scale) { return renderNewRecordBadge(l, scale); }},
      {u"seikai.png"_s, [&l](qreal scale) { return renderSeikai(l, scale); }},
      {u"fuseikai.png"_s, [&l](qreal scale) { return renderFuseikai(l, scale); }},
      {u"GameClear.png"_s, [&l](qreal scale) { return renderGameClear(l, scale); }},
  };
  std::vector<Output> outputs{
      {u"icon.png"_s, [&l] { return png(renderIcon(l, 256)); }},
      {u"click.wav"_s, [] { return wav(synthClick()); }},
      {u"refuse.wav"_s, [] { return wav(synthRefuse()); }},
      {u"fanfare4.wav"_s, [] { return wav(synthSeikai()); }},
      {u"ending1.wav"_s, [] { return wav(synthFuseikai()); }},
      {u"fanfare5.wav"_s, [] { return wav(synthGameClear()); }},
  };
  for (const auto& [file, render] : pictures)
    for (Output& o : picture(file, render)) outputs.push_back(std::move(o));
  addFirstFramePixels(outputs);
  for (const int pixels : {16, 32, 48, 64, 128}) {
    outputs.push_back(
        {u"icon-%1.png"_s.arg(pixels), [&l, pixels] { return png(renderIcon(l, pixels)); }});
  }
  return outputs;
}

// The build lists the same files as its outputs; a name missing on either side would leave a
// stale file or rebuild for ever, so the two lists must agree.
void checkAgainstBuildList(const std::vector<Output>& outputs) {
  const QStringList listed = QString::fromUtf8(KUMINARABE_ASSET_FILES).split(u',');
  QSet<QString> expected(listed.begin(), listed.end());
  QSet<QString> made;
  for (const Output& o : outputs) made.insert(o.file);
  if (made == expected) return;
  const QStringList unlisted = QSet(made).subtract(expected).values();
  const QStringList unmade = QSet(expected).subtract(made).values();
  fail(
      u"the build's list of asset files does not match the generator: not listed [%1], not made [%2]"_s
          .arg(unlisted.join(u", "), unmade.join(u", ")));
}

QString loadFontFamily(const QString& fontFile) {
  if (!QFileInfo::exists(fontFile)) fail(u"Japanese font not found: %1"_s.arg(fontFile));
  const int id = QFontDatabase::addApplicationFont(fontFile);
  const QStringList families = QFontDatabase::applicationFontFamilies(id);
  if (id < 0 || families.isEmpty()) fail(u"could not load the font %1"_s.arg(fontFile));
  return families.first();
}

void writeFile(const QDir& dir, const Output& output) {
  QSaveFile file(dir.filePath(output.file));
  if (!file.open(QIODevice::WriteOnly)) {
    fail(u"cannot write %1: %2"_s.arg(file.fileName(), file.errorString()));
  }
  const QByteArray bytes = output.contents();
  if (file.write(bytes) != bytes.size() || !file.commit()) {
    fail(u"cannot write %1: %2"_s.arg(file.fileName(), file.errorString()));
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Rendering needs no screen; a run by hand should not need one either.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = QGuiApplication::arguments();
  if (args.size() != 2) {
    std::fprintf(stderr, "usage: render_assets <out-dir>\n");
    return 2;
  }
  try {
    const assets::Lettering lettering(loadFontFamily(QStringLiteral(KUMINARABE_ASSET_FONT)));
    const std::vector<Output> outputs = allOutputs(lettering);
    checkAgainstBuildList(outputs);
    const QDir dir(args.at(1));
    if (!dir.mkpath(u"."_s)) fail(u"cannot create the folder %1"_s.arg(dir.path()));
    for (const Output& output : outputs) writeFile(dir, output);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "render_assets: %s\n", e.what());
    return 1;
  }
  return 0;
}
