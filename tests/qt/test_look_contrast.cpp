// Every text of both windows, measured against the pixels behind it on grabs at 1x and 2x, in
// both looks. In the high-contrast look every text reaches 7 : 1 (4.5 : 1 when large); in the
// designed look the table in docs/contrast.md is what the grab shows (within a tenth), so that a
// change of colour shows up there. With KUMINARABE_CONTRAST_TABLE set to a file, the designed
// look's rows at 1x are written there instead of compared.
//
// Also: the hint colours of the high-contrast look stay apart for the three dichromacies.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QTest>
#include <QTextStream>

#include "look_measure.h"
#include "qt/board_widget.h"
#include "qt/control_widgets.h"
#include "qt/form2_dialog.h"
#include "qt/game_style.h"
#include "secondary/form2.h"
#include "window_scene.h"

using namespace Qt::StringLiterals;

namespace {

const QString kTable = QStringLiteral(KUMINARABE_SOURCE_DIR "/docs/contrast.md");

struct Row {
  QString name;
  bool large = false;
  MeasuredText measured;
};

// Text of at least 24 px, or 18.66 px in bold, is large.
bool isLarge(double pixels, bool bold) {
  return pixels >= 24 || (bold && pixels >= 18.66);
}

class Measurer {
 public:
  explicit Measurer(QWidget& window) : window_(window) { grab(); }
  void grab() {
    shot_ = window_.grab().toImage().convertToFormat(QImage::Format_RGB32);
    dpr_ = shot_.devicePixelRatio();
  }
  // A region of `w`, in the grab's device pixels.
  QRect region(const QWidget* w, QRect inside = QRect()) const {
    if (inside.isNull()) inside = w->rect();
    const QRect r(w->mapTo(&window_, inside.topLeft()), inside.size());
    return QRect((QPointF(r.topLeft()) * dpr_).toPoint(), (QSizeF(r.size()) * dpr_).toSize());
  }
  // The worst of several boxes that show the same text.
  void add(const QString& name, bool large, const QList<QRect>& regions) {
    Row row{name, large, {}};
    for (const QRect& r : regions) {
      const MeasuredText m = measureText(shot_, r);
      if (row.measured.ratio == 0 || m.ratio < row.measured.ratio) row.measured = m;
    }
    rows << row;
  }
  void add(const QString& name, bool large, const QWidget* w, QRect inside = QRect()) {
    add(name, large, QList<QRect>{region(w, inside)});
  }
  QList<Row> rows;
  const QImage& shot() const { return shot_; }

 private:
  QWidget& window_;
  QImage shot_;
  qreal dpr_ = 1;
};

QRect captionOf(const QAbstractButton* b, QStyle::SubElement contents) {
  QStyleOptionButton option;
  option.initFrom(b);
  option.text = b->text();
  return b->style()->subElementRect(contents, &option, b);
}

QRect comboText(const QComboBox* c) {
  QStyleOptionComboBox option;
  option.initFrom(c);
  return c->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, c);
}

// A tile without its edge: the character and the fill behind it.
QRect insideEdge(const QWidget* tile) {
  const int in = tile->width() / 6;
  return tile->rect().adjusted(in, in, -in, -in);
}

QList<QRect> tiles(const WindowScene& s, const Measurer& m, int from, int to) {
  QList<QRect> regions;
  for (int t = from; t < to; ++t)
    if (s.widget(s.form->PanelMoji[t])->isVisible())
      regions << m.region(s.widget(s.form->PanelMoji[t]),
                          insideEdge(s.widget(s.form->PanelMoji[t])));
  return regions;
}

void measureLabel(Measurer& m, const WindowScene& s, const QString& name, const ui::Label& l) {
  m.add(name, isLarge(l.font.size, l.font.bold), s.widget(l));
}

// The main window through a question: as set, hinted, judged, and in practice mode.
QList<Row> mainWindowRows(WindowScene& s) {
  TForm1& f = *s.form;
  Measurer m(*s.view);
  measureLabel(m, s, u"stage caption"_s, f.LblStage);
  measureLabel(m, s, u"move count"_s, f.LblMoveCount);
  measureLabel(m, s, u"total"_s, f.LblTotalCount);
  measureLabel(m, s, u"record"_s, f.LblHighScore);
  measureLabel(m, s, u"instruction under the board"_s, f.LblHelp);
  m.add(u"tile character"_s, true, tiles(s, m, 0, 16));
  for (QRadioButton* r : s.view->findChildren<QRadioButton*>())
    m.add(u"mode button "_s + r->text(), false, r, captionOf(r, QStyle::SE_RadioButtonContents));
  m.add(u"sound box caption"_s, false, s.soundBox(),
        captionOf(s.soundBox(), QStyle::SE_CheckBoxContents));
  m.add(u"grade list"_s, false, s.grades(), comboText(s.grades()));
  for (const TForm1::BarButton& b : f.ButtonBar()) {
    QWidget* w = s.widget(*b.button);
    if (w->isEnabled()) m.add(u"button "_s + b.button->caption, true, w);
  }

  s.click(f.BtnHint);
  m.grab();
  for (int i = 0; i < 4; ++i) {
    measureLabel(m, s, u"meaning %1"_s.arg(i + 1), f.PanelHint[i]);
    m.add(u"hinted tile, idiom %1"_s.arg(i + 1), true, tiles(s, m, 4 * i, 4 * i + 4));
  }

  // A move, then judged: the marks beside the rows.
  QTest::keyClick(s.view->board(), f.Ban.SpaceNo % 4 != 0 ? Qt::Key_Right : Qt::Key_Left);
  QTest::keyClick(s.view->board(), Qt::Key_Return);
  m.grab();
  // The marks stand left of the board, and the finished board's frame reaches into their boxes:
  // only what lies beside the board is a mark's.
  const QRect board = m.region(s.view->board());
  QList<QRect> marks;
  for (const ui::Label* mark : f.LblHantei) {
    if (!mark->visible) continue;
    QRect box = m.region(s.widget(*mark));
    if (box.intersects(board)) box.setRight(qMin(box.right(), board.left() - 1));
    marks << box;
  }
  m.add(u"judgement mark"_s, true, marks);

  s.practice(5);
  m.grab();
  measureLabel(m, s, u"practice count caption"_s, f.Label1);
  measureLabel(m, s, u"practice count limit"_s, f.Label4);
  m.add(u"practice count box"_s, false, s.countBox());
  return m.rows;
}

// The help page, the results and the idiom editor's buttons, as the model opens them.
QList<Row> secondaryWindowRows(WindowScene& s, double zoom) {
  QList<Row> rows;
  s.host.onModal = [&rows, zoom](TForm2& form) {
    Form2Dialog dialog(form);
    dialog.resize(dialog.viewport().designedAt(zoom));
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog)) return;
    Measurer m(dialog);
    const QString page = form.Form.caption.section(u'-', 0, 0);
    if (auto* memo = dialog.findChild<QPlainTextEdit*>(); memo && memo->isVisible())
      m.add(page + u" text"_s, false, memo->viewport());
    if (auto* grid = dialog.findChild<QTableWidget*>(); grid && grid->isVisible())
      m.add(page + u" table"_s, false, grid->viewport());
    for (QPushButton* b : dialog.findChildren<QPushButton*>())
      if (b->isVisible() && b->isEnabled()) m.add(page + u" button "_s + b->text(), false, b);
    rows << m.rows;
  };
  s.click(s.form->BtnHelp);
  s.click(s.form->BtnSeiseki);
  s.host.onModal = {};
  return rows;
}

// A message box as the game shows one, over the main window.
QList<Row> messageBoxRows(WindowScene& s) {
  QMessageBox box(QMessageBox::Question, u"くみならべ"_s, u"前回の続きからゲームを始めますか？"_s,
                  QMessageBox::Yes | QMessageBox::No, s.view.get());
  box.setFont(s.view->font());
  box.show();
  if (!QTest::qWaitForWindowExposed(&box)) return {};
  Measurer m(box);
  for (QLabel* l : box.findChildren<QLabel*>())
    if (!l->text().isEmpty()) m.add(u"message box text"_s, false, l);
  m.add(u"message box button"_s, false, box.button(QMessageBox::Yes));
  return m.rows;
}

struct TableRow {
  double ratio;
  QString level;
};

QMap<QString, TableRow> readTable() {
  QMap<QString, TableRow> table;
  QFile file(kTable);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return table;
  static const QRegularExpression row(
      uR"(^\| ([^|]+?) \| [^|]+ \| [^|]+ \| ([0-9.]+) : 1 \| (\w+) \|$)"_s);
  for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
    const auto match = row.match(line);
    if (match.hasMatch())
      table.insert(match.captured(1), {match.captured(2).toDouble(), match.captured(3)});
  }
  return table;
}

void writeTable(const QList<Row>& rows, const QString& path) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Text));
  QTextStream out(&file);
  for (const Row& r : rows)
    out << "| " << r.name << " | " << r.measured.ink.name() << " | " << r.measured.ground.name()
        << " | " << QString::number(r.measured.ratio, 'f', 2) << " : 1 | "
        << wcagLevel(r.measured.ratio, r.large) << " |\n";
}

}  // namespace

class TestLookContrast : public QObject {
  Q_OBJECT

 private slots:
  void everyText_data() {
    QTest::addColumn<bool>("high");
    QTest::addColumn<double>("zoom");
    QTest::newRow("designed, 1x") << false << 1.0;
    QTest::newRow("designed, 2x") << false << 2.0;
    QTest::newRow("high contrast, 1x") << true << 1.0;
    QTest::newRow("high contrast, 2x") << true << 2.0;
  }

  void everyText() {
    QFETCH(bool, high);
    QFETCH(double, zoom);
    WindowScene scene;
    scene.view->setLook(
        view::Look(high ? view::Look::Kind::HighContrast : view::Look::Kind::Designed));
    scene.view->resize(scene.view->viewport().designedAt(zoom));
    QTRY_COMPARE(scene.view->viewport().scale(), zoom);
    QList<Row> rows = secondaryWindowRows(scene, zoom);
    rows << messageBoxRows(scene) << mainWindowRows(scene);
    QVERIFY(rows.size() > 30);

    const QString writeTo = qEnvironmentVariable("KUMINARABE_CONTRAST_TABLE");
    if (!high && zoom == 1 && !writeTo.isEmpty()) return writeTable(rows, writeTo);
    const QMap<QString, TableRow> table = readTable();
    QStringList faults;
    for (const Row& r : rows) {
      const QString seen =
          u"%1: %2 on %3, %4 : 1"_s.arg(r.name, r.measured.ink.name(), r.measured.ground.name())
              .arg(r.measured.ratio, 0, 'f', 2);
      if (high) {
        if (!passesEnhanced(r.measured.ratio, r.large)) faults << seen;
        continue;
      }
      if (!table.contains(r.name)) {
        faults << seen + u" (not in the table)"_s;
        continue;
      }
      // Edges are smoothed differently at each size, and the thin strokes of a small text
      // reach their full colour in fewer pixels: the ratio moves a little, its level not.
      const TableRow& documented = table[r.name];
      if (std::abs(documented.ratio - r.measured.ratio) > 0.1 * documented.ratio ||
          documented.level != wcagLevel(r.measured.ratio, r.large))
        faults << seen + u" (the table says %1 : 1)"_s.arg(documented.ratio);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
  }

  // On a hinted board in the high-contrast look, the four idioms' tiles differ by colour for
  // each of the three dichromacies as for full colour vision.
  void hintColoursStayApart_data() {
    QTest::addColumn<int>("kind");
    QTest::newRow("full colour vision") << -1;
    QTest::newRow("protanopia") << static_cast<int>(Dichromacy::Protanopia);
    QTest::newRow("deuteranopia") << static_cast<int>(Dichromacy::Deuteranopia);
    QTest::newRow("tritanopia") << static_cast<int>(Dichromacy::Tritanopia);
  }

  void hintColoursStayApart() {
    QFETCH(int, kind);
    WindowScene scene;
    scene.view->setLook(view::Look(view::Look::Kind::HighContrast));
    scene.click(scene.form->BtnHint);
    Measurer m(*scene.view);
    const auto seen = [&](const QColor& c) {
      return kind < 0 ? c : simulated(c, static_cast<Dichromacy>(kind));
    };
    QList<QColor> inks;
    for (int idiom = 0; idiom < 4; ++idiom) {
      QList<QColor> ofIdiom;
      for (const QRect& r : tiles(scene, m, 4 * idiom, 4 * idiom + 4))
        ofIdiom << measureText(m.shot(), r).ink;
      QVERIFY(!ofIdiom.isEmpty());
      for (const QColor& c : ofIdiom) QVERIFY(deltaE(seen(c), seen(ofIdiom.first())) < 3);
      inks << seen(ofIdiom.first());
    }
    // About the distance at which the designed colours already run together for some eyes.
    constexpr double kApart = 25;
    for (int a = 0; a < 4; ++a)
      for (int b = a + 1; b < 4; ++b)
        QVERIFY2(deltaE(inks[a], inks[b]) >= kApart,
                 qPrintable(u"idioms %1 and %2: %3 and %4, ΔE %5"_s.arg(a + 1)
                                .arg(b + 1)
                                .arg(inks[a].name(), inks[b].name())
                                .arg(deltaE(inks[a], inks[b]))));
  }
};

QTEST_MAIN(TestLookContrast)
#include "test_look_contrast.moc"
