// Writes the sheet of every built-in meaning as the side text beside the board sets it in lines:
// the real window at its designed size, its first side text, its own font and width. A person
// reads the breaks there; docs/side-text-breaks.md is its output.
//
//   side_text_sheet <output file>
#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <cstdio>

#include "pool/idiom_list.h"
#include "qt/control_widgets.h"
#include "text/text_file.h"
#include "window_scene.h"

namespace {

QString sheet(WindowScene& scene) {
  const std::optional<QStringList> file =
      readUtf8Lines(QStringLiteral(KUMINARABE_DATA_DIR "/jukugo.txt"));
  if (!file) qFatal("no Data/jukugo.txt");
  const IdiomList idioms = parseJukugo(*file);
  ui::Label& model = scene.form->PanelHint[0];
  // A meaning shows with its hint's mark before it, in a column of its own.
  model.hintColorIndex = 0;
  auto* panel = dynamic_cast<view::SideTextWidget*>(scene.widget(model));
  const QFontInfo font(panel->shownFont());
  QStringList out;
  out << QStringLiteral("# Where the meanings break beside the board") << QString()
      << QStringLiteral(
             "Every built-in meaning of `Data/jukugo.txt` (%1 of them) as the side text "
             "beside the board sets it in lines, at 1×: %2 pixels wide beside the hint's mark, "
             "in %3 at %4 pixels, with room for %5 lines. Written by "
             "`side_text_sheet` (tests/qt/sheet/), which lays them out with the game's "
             "own widget: `side_text_sheet docs/side-text-breaks.md` writes it again.")
             .arg(idioms.size())
             .arg(panel->lineWidth())
             .arg(font.family())
             .arg(font.pixelSize())
             .arg(panel->room())
      << QString() << QStringLiteral("```");
  for (int i = 0; i < idioms.size(); ++i) {
    model.text = idioms.imi[i];
    const QStringList lines = panel->lines();
    for (int l = 0; l < lines.size(); ++l)
      out << (l == 0 ? idioms.jukugo[i] : QStringLiteral("　　　　")) + QStringLiteral("　") +
                 lines[l];
  }
  out << QStringLiteral("```") << QString();
  return out.join(QLatin1Char('\n'));
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 2) {
    fprintf(stderr, "usage: side_text_sheet <output file>\n");
    return 2;
  }
  WindowScene scene(false);
  QFile out(args[1]);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    fprintf(stderr, "cannot write %s\n", qPrintable(args[1]));
    return 1;
  }
  out.write(sheet(scene).toUtf8());
  return 0;
}
