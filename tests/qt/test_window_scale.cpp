// The window at any size: everything inside grows by one factor, s = min(w / 605, h / 600), and
// stays centred; clicks land on the tile drawn there, texts are set at their shown size and no
// picture is drawn from a smaller one. Run at device pixel ratio 1 and, by CTest, at 2.
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "dialog_scene.h"
#include "large_screen.h"
#include "qt/board_widget.h"
#include "qt/control_widgets.h"
#include "qt/form2_dialog.h"
#include "qt/game_style.h"
#include "qt/style.h"
#include "qt/window_size.h"
#include "window_scene.h"

using namespace Qt::StringLiterals;

namespace {

constexpr double kDesignedWidth = 605, kDesignedHeight = 600;

double factorFor(QSize window) {
  return std::min(window.width() / kDesignedWidth, window.height() / kDesignedHeight);
}

// Where a designed rectangle of the main window must stand in a window of this size.
QRectF expectedPlace(QRectF designed, QSize window) {
  const double s = factorFor(window);
  const QPointF offset((window.width() - kDesignedWidth * s) / 2,
                       (window.height() - kDesignedHeight * s) / 2);
  return QRectF(offset + designed.topLeft() * s, designed.size() * s);
}

bool near(const QRect& shown, const QRectF& expected) {
  constexpr double kSlack = 1.01;  // corners are rounded to whole pixels
  return std::abs(shown.left() - expected.left()) <= kSlack &&
         std::abs(shown.top() - expected.top()) <= kSlack &&
         std::abs(shown.right() + 1 - expected.right()) <= kSlack &&
         std::abs(shown.bottom() + 1 - expected.bottom()) <= kSlack;
}

QRectF designedRect(const ui::Control& c) {
  return QRectF(c.absolutePosition(), QSizeF(c.width, c.height));
}

void resizeTo(QWidget& window, QSize size) {
  window.resize(size);
  QTRY_COMPARE(window.size(), size);
}

// Lighter than any shade of the window's green: the indicators' white, the box's face.
bool isLight(const QColor& c) {
  return std::min({c.red(), c.green(), c.blue()}) > 170;
}

// The indicator as drawn in a grab of the window: the first run of columns, from the control's
// left edge, that hold a light pixel (the caption follows after a gap). In device pixels.
QRect indicatorInk(const QImage& shot, const QRect& control) {
  int left = -1, right = -1, top = control.bottom(), bottom = control.top();
  for (int x = control.left(); x <= control.right(); ++x) {
    bool any = false;
    for (int y = control.top(); y <= control.bottom(); ++y) {
      if (!isLight(shot.pixelColor(x, y))) continue;
      any = true;
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
    if (!any && left >= 0) break;
    if (any && left < 0) left = x;
    if (any) right = x;
  }
  return left < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

bool isRingYellow(const QColor& c) {
  const QColor ring = view::focusRingColor();
  return std::abs(c.red() - ring.red()) < 16 && std::abs(c.green() - ring.green()) < 16 &&
         std::abs(c.blue() - ring.blue()) < 16;
}

QRect toDevice(const QRect& r, qreal dpr) {
  return QRect(QPoint(qRound(r.left() * dpr), qRound(r.top() * dpr)),
               QSize(qRound(r.width() * dpr), qRound(r.height() * dpr)));
}

}  // namespace

class WindowScaleTest : public QObject {
  Q_OBJECT

 private slots:
  void layoutAtEverySize_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("designed") << QSize(605, 600);
    QTest::newRow("125 %") << QSize(756, 750);
    QTest::newRow("150 %") << QSize(908, 900);
    QTest::newRow("175 %") << QSize(1059, 1050);
    QTest::newRow("200 %") << QSize(1210, 1200);
    QTest::newRow("250 %") << QSize(1513, 1500);
    QTest::newRow("300 %") << QSize(1815, 1800);
    QTest::newRow("wide, centred across") << QSize(1600, 700);
    QTest::newRow("tall, centred down") << QSize(700, 1400);
    QTest::newRow("odd size") << QSize(1001, 887);
  }
  // Every control inside the window, in its designed place times the factor, its text at the
  // designed size times the factor, and every picture drawn from at least as many pixels as it
  // covers on the screen.
  void layoutAtEverySize() {
    QFETCH(QSize, size);
    WindowScene scene;
    TForm1& f = *scene.form;
    resizeTo(*scene.view, size);
    const double s = factorFor(size);
    const qreal dpr = scene.view->devicePixelRatioF();
    scene.view->grab();  // every control paints once, as on screen

    std::vector<const ui::Control*> placed{&f.BtnHint,
                                           &f.BtnRepeat,
                                           &f.BtnKaito,
                                           &f.BtnShutudai,
                                           &f.BtnSeiseki,
                                           &f.BtnTuikaMondai,
                                           &f.BtnHelp,
                                           &f.LblHelp,
                                           &f.LblStage,
                                           &f.LblMoveCount,
                                           &f.LblTotalCount,
                                           &f.LblHighScore,
                                           &f.Image1,
                                           &f.Image2,
                                           &f.ImgTitle,
                                           &f.ComboBoxKyu,
                                           &f.RadioButtonHonban,
                                           &f.RadioButtonRenshu,
                                           &f.Rectangle3,
                                           &f.Rectangle4};
    for (const ui::Shape& tile : f.PanelMoji) placed.push_back(&tile);
    for (const ui::Control* c : placed) {
      QWidget* w = scene.widget(*c);
      QVERIFY2(w, qPrintable(c->name));
      const QRectF expected = expectedPlace(designedRect(*c), size);
      QVERIFY2(near(w->geometry(), expected),
               qPrintable(u"%1 at %2,%3 %4x%5, expected %6,%7 %8x%9"_s.arg(c->name)
                              .arg(w->x())
                              .arg(w->y())
                              .arg(w->width())
                              .arg(w->height())
                              .arg(expected.x())
                              .arg(expected.y())
                              .arg(expected.width())
                              .arg(expected.height())));
    }
    for (QWidget* w : scene.view->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (!w->isVisible()) continue;
      QVERIFY2(scene.view->rect().contains(w->geometry()),
               qPrintable(u"%1 leaves the window"_s.arg(w->metaObject()->className())));
    }

    // Texts: drawn as text at the size they are shown.
    for (const ui::Label* l : {&f.LblHelp, &f.LblStage, &f.LblMoveCount, &f.LblHighScore}) {
      auto* label = static_cast<view::LabelWidget*>(scene.widget(*l));
      QCOMPARE(label->shownFont().pixelSize(), qRound(l->font.size * s));
    }
    QCOMPARE(scene.grades()->font().pixelSize(), qRound(f.ComboBoxKyu.font.size * s));
    QCOMPARE(scene.modeButton(u"本番"_s)->font().pixelSize(),
             qRound(f.RadioButtonHonban.font.size * s));

    // Pictures: never a bitmap shown larger than it was drawn.
    int pictures = 0;
    for (QWidget* w : scene.view->findChildren<QWidget*>()) {
      QSize source;
      if (auto* p = dynamic_cast<view::PictureWidget*>(w)) source = p->sourceSize();
      if (auto* b = dynamic_cast<view::PictureButton*>(w)) source = b->sourceSize();
      if (!w->isVisible() || source.isEmpty()) continue;
      ++pictures;
      const QSize device = w->size() * dpr;
      QVERIFY2(source.width() >= device.width() && source.height() >= device.height(),
               qPrintable(u"a %1x%2 drawing shown on %3x%4 device pixels"_s.arg(source.width())
                              .arg(source.height())
                              .arg(device.width())
                              .arg(device.height())));
    }
    QVERIFY(pictures >= 9);  // the seven buttons and the two captions at least
  }

  void clicksLandWhereTheTilesAreDrawn_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("150 %") << QSize(908, 900);
    QTest::newRow("300 %") << QSize(1815, 1800);
    QTest::newRow("wide") << QSize(1600, 700);
  }
  // A click at the scaled place of a tile beside the gap, delivered to the window as the
  // desktop delivers it, slides that tile; one at the scaled place of the waiting tile drops it.
  void clicksLandWhereTheTilesAreDrawn() {
    QFETCH(QSize, size);
    WindowScene scene;
    TForm1& f = *scene.form;
    resizeTo(*scene.view, size);
    const int gap = f.Ban.SpaceNo;
    const int from = gap % 4 != 0 ? gap - 1 : gap + 1;
    const int tile = f.Ban.Map[from].No;
    const QPointF cellCentre =
        f.Rectangle1.absolutePosition() + QPointF(80 * (from % 4) + 40, 80 * (from / 4) + 40);
    const QPoint at = expectedPlace(QRectF(cellCentre, QSizeF()), size).topLeft().toPoint();
    QTest::mouseClick(scene.view->windowHandle(), Qt::LeftButton, {}, at);
    QCOMPARE(f.Ban.Map[gap].No, tile);
    QCOMPARE(f.LblMoveCount.text, u"1"_s);

    // Near the edge of the bottom-right button, still inside it, presses it.
    const ui::Control& help = f.BtnHelp;
    const QRectF button = expectedPlace(designedRect(help), size);
    const int modals = scene.host.modals;
    scene.host.onModal = [](TForm2&) {};
    QTest::mouseClick(scene.view->windowHandle(), Qt::LeftButton, {},
                      QPoint(qFloor(button.right()) - 2, qRound(button.center().y())));
    QCOMPARE(scene.host.modals, modals + 1);

    const ui::Shape& waiting = f.PanelMoji[f.Ban.OutPanelNo];
    const QPoint waitingAt = expectedPlace(designedRect(waiting), size).center().toPoint();
    QTest::mouseClick(scene.view->windowHandle(), Qt::LeftButton, {}, waitingAt);
    QVERIFY(!f.WaitingTileUp());
  }

  void indicatorsGrowWithTheWindow_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("modeButton");
    QTest::newRow("mode button, 100 %") << QSize(605, 600) << true;
    QTest::newRow("mode button, 200 %") << QSize(1210, 1200) << true;
    QTest::newRow("mode button, 300 %, wide") << QSize(2000, 1800) << true;
    QTest::newRow("sound box, 100 %") << QSize(605, 600) << false;
    QTest::newRow("sound box, 200 %") << QSize(1210, 1200) << false;
    QTest::newRow("sound box, 300 %, wide") << QSize(2000, 1800) << false;
  }
  // The circle of a mode button and the square of the sound box are drawn at their designed
  // size times the factor, inside the control and so inside its focus ring; a click on the
  // drawn indicator, delivered to the window, toggles it.
  void indicatorsGrowWithTheWindow() {
    QFETCH(QSize, size);
    QFETCH(bool, modeButton);
    WindowScene scene;
    resizeTo(*scene.view, size);
    const double s = factorFor(size);
    QAbstractButton* button =
        modeButton ? static_cast<QAbstractButton*>(scene.modeButton(u"練習"_s)) : scene.soundBox();
    const bool wasChecked = button->isChecked();
    const QStyle::PixelMetric metric =
        modeButton ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth;
    const int designed = view::GameStyle::instance()->baseStyle()->pixelMetric(metric);

    const QImage shot = scene.view->grab().toImage();
    const qreal dpr = shot.devicePixelRatio();
    const QRect control = toDevice(button->geometry(), dpr);
    const QRect ink = indicatorInk(shot, control);
    QVERIFY2(!ink.isEmpty(), "no indicator drawn");
    const double expected = designed * s * dpr;
    const double slack = 1 + 1.5 * dpr;  // the antialiased rim, and a box's grey border
    QVERIFY2(
        std::abs(ink.width() - expected) <= slack && std::abs(ink.height() - expected) <= slack,
        qPrintable(u"indicator drawn %1x%2 device pixels, expected %3"_s.arg(ink.width())
                       .arg(ink.height())
                       .arg(expected)));
    QVERIFY(control.contains(ink));

    // Keyboard focus on it: the ring stands to the left of the indicator, never across it.
    button->setFocus(Qt::TabFocusReason);
    const QImage ringed = scene.view->grab().toImage();
    const int y = ink.center().y();
    bool ringLeft = false;
    for (int x = ink.left() - 1; x >= std::max(0, ink.left() - qCeil(12 * s * dpr)); --x)
      ringLeft = ringLeft || isRingYellow(ringed.pixelColor(x, y));
    QVERIFY2(ringLeft, "no focus ring left of the indicator");
    for (int x = ink.left(); x <= ink.right(); ++x) QVERIFY(!isRingYellow(ringed.pixelColor(x, y)));

    const QPoint at((ink.center().x() + 0.5) / dpr, (ink.center().y() + 0.5) / dpr);
    QTest::mouseClick(scene.view->windowHandle(), Qt::LeftButton, {}, at);
    QTRY_COMPARE(button->isChecked(), !wasChecked);
    if (modeButton)
      QVERIFY(scene.form->RadioButtonRenshu.checked);
    else
      QCOMPARE(scene.form->CheckBoxSound.checked, !wasChecked);
  }

  // A screen reader's cells are the drawn cells.
  void readerCellsAreTheDrawnCells() {
    WindowScene scene;
    resizeTo(*scene.view, QSize(1210, 1200));
    view::BoardWidget* board = scene.view->board();
    for (int cell = 0; cell < 16; ++cell) {
      const int tile = scene.form->Ban.Map[cell].No;
      if (tile < 0) continue;
      const QRect drawn = scene.widget(scene.form->PanelMoji[tile])->geometry();
      QCOMPARE(board->cellRect(cell).translated(board->pos()), drawn);
    }
  }

  void zoomKeys_data() {
    QTest::addColumn<int>("startStep");
    QTest::addColumn<int>("key");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("Ctrl+Plus from 100 %") << 0 << int(Qt::Key_Plus) << QSize(756, 750);
    QTest::newRow("Ctrl+= from 100 %") << 0 << int(Qt::Key_Equal) << QSize(756, 750);
    QTest::newRow("Ctrl+Plus from 200 %") << 4 << int(Qt::Key_Plus) << QSize(1513, 1500);
    QTest::newRow("Ctrl+Plus at 300 % stays") << 6 << int(Qt::Key_Plus) << QSize(1815, 1800);
    QTest::newRow("Ctrl+Minus from 150 %") << 2 << int(Qt::Key_Minus) << QSize(756, 750);
    QTest::newRow("Ctrl+Minus at 100 % stays") << 0 << int(Qt::Key_Minus) << QSize(605, 600);
    QTest::newRow("Ctrl+0 from 250 %") << 5 << int(Qt::Key_0) << QSize(605, 600);
  }
  // The zoom keys step through the factors from wherever the window is, and reach no control:
  // the board keeps the keys and the game is untouched.
  void zoomKeys() {
    QFETCH(int, startStep);
    QFETCH(int, key);
    QFETCH(QSize, expected);
    WindowScene scene;
    scene.view->setZoomStep(startStep);
    QTRY_COMPARE(scene.view->zoomStep(), startStep);
    const QString before = gameSignature(*scene.form, scene.host);
    scene.key(key, Qt::ControlModifier);
    QTRY_COMPARE(scene.view->size(), expected);
    QCOMPARE(gameSignature(*scene.form, scene.host), before);
    QVERIFY(scene.view->board()->hasFocus());
  }

  // The zoom never goes past what the screen holds.
  void zoomIsClampedToTheScreen() {
    WindowScene scene;
    const QSize room = scene.view->screen()->availableGeometry().size();
    scene.view->setZoomStep(int(view::kZoomPercents.size()) - 1);
    QTRY_VERIFY(scene.view->size().width() > 605);
    QVERIFY(scene.view->width() <= room.width() && scene.view->height() <= room.height());
    QCOMPARE(view::zoomedSize(6, QSize(605, 600), QSize(1300, 1250)), QSize(1210, 1200));
    QCOMPARE(view::zoomedSize(3, QSize(605, 600), QSize(700, 700)), QSize(605, 600));
  }

  // F11 goes full screen and back; Escape leaves full screen, and is nobody's key otherwise.
  void fullScreenKeys() {
    WindowScene scene;
    const QString before = gameSignature(*scene.form, scene.host);
    scene.key(Qt::Key_Escape);
    QVERIFY(!scene.view->isFullScreen());
    scene.key(Qt::Key_F11);
    QTRY_VERIFY(scene.view->isFullScreen());
    QTRY_COMPARE(scene.view->size(), scene.view->screen()->size());
    scene.key(Qt::Key_Escape);
    QTRY_VERIFY(!scene.view->isFullScreen());
    scene.key(Qt::Key_F11);
    QTRY_VERIFY(scene.view->isFullScreen());
    scene.key(Qt::Key_F11);
    QTRY_VERIFY(!scene.view->isFullScreen());
    QCOMPARE(gameSignature(*scene.form, scene.host), before);
  }

  // The help grows with its window: the text takes the room and reflows, the table fills the
  // width, the fonts grow by the factor, and the buttons stay in the band at the bottom.
  void secondaryWindowGrows() {
    DialogScene s;
    s.folders.writeData(u"help.txt"_s, QByteArray("a long line ").repeated(40) + "\r\nend\r\n");
    bool checked = false;
    s.showForReal([&](Form2Dialog& d) {
      auto* memo = d.findChild<QPlainTextEdit*>();
      const int linesAtDesign = memo->document()->documentLayout()->documentSize().height();
      resizeTo(d, QSize(1512, 960));  // 2x down, three times across
      QCOMPARE(memo->geometry(), QRect(0, 0, 1512, 960 - 2 * (480 - 377)));
      QCOMPARE(memo->font().pixelSize(), 2 * 14);
      const int linesGrown = memo->document()->documentLayout()->documentSize().height();
      QVERIFY2(linesGrown < linesAtDesign, "the help text did not reflow into the wider window");
      checked = true;
      d.close();
    });
    s.form->ShowHelp();
    QVERIFY(checked);

    checked = false;
    s.showForReal([&](Form2Dialog& d) {
      resizeTo(d, QSize(1008, 960));
      auto* grid = d.findChild<QTableWidget*>();
      int across = 0;
      for (int c = 0; c < grid->columnCount(); ++c) across += grid->columnWidth(c);
      QVERIFY(std::abs(across - 2 * (81 + 192 + 104 + 96)) <= grid->columnCount());
      QCOMPARE(grid->rowHeight(0), 80);
      QCOMPARE(grid->width(), 1008);
      checked = true;
      d.close();
    });
    TSeiseki seiseki;
    seiseki.HighScore = {200, 350, 550, 800};
    s.form->ShowSeiseki(seiseki);
    QVERIFY(checked);

    checked = false;
    s.showForReal([&](Form2Dialog& d) {
      resizeTo(d, QSize(1008, 1200));  // 2x, with room to spare below
      for (const QString& caption : {u"OK"_s, u"キャンセル"_s}) {
        QPushButton* b = buttonReading(d, caption);
        QVERIFY(b && b->isVisible());
        QVERIFY(d.rect().contains(b->geometry()));
        QCOMPARE(b->height(), 82);
        QCOMPARE(b->font().pixelSize(), 36);
        QCOMPARE(d.height() - b->geometry().bottom() - 1, 2 * (480 - 411 - 41));
      }
      checked = true;
      d.close();
    });
    s.form->ShowTuikaMondai();
    QVERIFY(checked);
  }

  void rememberedSize_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QSize>("expected");
    QTest::addColumn<bool>("maximized");
    QTest::addColumn<QSize>("room");
    const QSize designed(605, 600), room(1500, 1000);
    QTest::newRow("nothing stored") << QByteArray() << designed << false << room;
    QTest::newRow("a size") << QByteArray("width=908\nheight=900\n") << QSize(908, 900) << false
                            << room;
    QTest::newRow("maximised") << QByteArray("width=700\nheight=650\nmaximized=true\n")
                               << QSize(700, 650) << true << room;
    QTest::newRow("larger than the screen")
        << QByteArray("width=90000\nheight=1000\n") << QSize(1500, 1000) << false << room;
    QTest::newRow("below the designed size")
        << QByteArray("width=300\nheight=900\n") << designed << false << room;
    QTest::newRow("not a number") << QByteArray("width=wide\nheight=900\n") << designed << false
                                  << room;
    QTest::newRow("negative") << QByteArray("width=-700\nheight=-700\n") << designed << false
                              << room;
    QTest::newRow("a fraction") << QByteArray("width=700.5\nheight=700\n") << designed << false
                                << room;
    QTest::newRow("height missing") << QByteArray("width=700\n") << designed << false << room;
    QTest::newRow("beyond an int")
        << QByteArray("width=99999999999999999999\nheight=700\n") << designed << false << room;
    QTest::newRow("binary") << QByteArray("width=\x01\xff\xfe\nheight=\x00\n", 21) << designed
                            << false << room;
    // A screen that tells no size before the window is shown (Wayland) bounds nothing.
    QTest::newRow("no size known for the screen")
        << QByteArray("width=1210\nheight=1200\n") << QSize(1210, 1200) << false << QSize(0, 0);
  }
  // What the settings file holds is checked before it is used: anything odd gives the designed
  // size, a size from a larger screen is clamped to this one.
  void rememberedSize() {
    QFETCH(QByteArray, stored);
    QFETCH(QSize, expected);
    QFETCH(bool, maximized);
    QFETCH(QSize, room);
    QTemporaryDir dir;
    const QString file = dir.filePath(u"kuminarabe.conf"_s);
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write("[mainWindow]\n" + stored);
    out.close();
    const QSettings settings(file, QSettings::IniFormat);
    const view::RememberedSize r =
        view::readWindowSize(settings, u"mainWindow", QSize(605, 600), room);
    QCOMPARE(r.size, expected);
    QCOMPARE(r.maximized, maximized);
  }

  // The real path: the settings file in the config folder, read before the window is shown.
  void sizeIsRestoredFromTheConfigFolder() {
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
    QVERIFY(QDir().mkpath(dir.filePath(u"kuminarabe"_s)));
    QFile out(dir.filePath(u"kuminarabe/kuminarabe.conf"_s));
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write("[mainWindow]\nwidth=1210\nheight=1200\n");
    out.close();
    WindowScene scene(false);
    scene.view->hide();
    view::restoreWindowSize(*scene.view, u"mainWindow", QSize(605, 600));
    scene.view->show();
    QTRY_COMPARE(scene.view->size(), QSize(1210, 1200));
    scene.view->resize(908, 900);
    QTRY_COMPARE(scene.view->size(), QSize(908, 900));
    view::rememberWindowSize(*scene.view, u"mainWindow", QSize(605, 600));
    const QSettings settings(out.fileName(), QSettings::IniFormat);
    QCOMPARE(view::readWindowSize(settings, u"mainWindow", QSize(605, 600), QSize()).size,
             QSize(908, 900));
  }

  // A window never resized writes nothing; once resized its size is kept, back to the designed
  // one included, and read back the same.
  void sizeIsWrittenOnlyOnceChanged() {
    QTemporaryDir dir;
    const QString file = dir.filePath(u"kuminarabe.conf"_s);
    const QSize designed(605, 600), room(3000, 2000);
    {
      QSettings settings(file, QSettings::IniFormat);
      view::writeWindowSize(settings, u"mainWindow", designed, designed, false);
    }
    QVERIFY(!QFile::exists(file));
    for (const QSize size : {QSize(1210, 1200), designed}) {
      {
        QSettings settings(file, QSettings::IniFormat);
        view::writeWindowSize(settings, u"mainWindow", designed, size, false);
      }
      const QSettings settings(file, QSettings::IniFormat);
      QCOMPARE(view::readWindowSize(settings, u"mainWindow", designed, room).size, size);
      QCOMPARE(view::readWindowSize(settings, u"secondaryWindow", QSize(504, 480), room).size,
               QSize(504, 480));
    }
  }
};

QTEST_MAIN_ON_A_LARGE_SCREEN(WindowScaleTest)

#include "test_window_scale.moc"
