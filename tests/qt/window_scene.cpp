/*
 * Starts the game's form and main window on a fake Host and drives them with Qt mouse and key
 * events. open() builds the form first and the view on top of it; close() and the destructor take
 * the view down before the form. The input helpers look up real widgets in the view, so they need
 * an open window. A failed start ends the process through qFatal, so no test runs on a half-made
 * scene.
 */
#include "window_scene.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

WindowScene::WindowScene(bool play, quint32 seed) : host(seed) {
  folders.attach(host);
  open();
  if (!play) return;
  for (int i = 0; i < 3; ++i) tick();
  // Without an active window no widget has the keyboard focus, and key() would send its keys to
  // the view itself.
  QApplication::setActiveWindow(view.get());
  if (!QTest::qWaitForWindowActive(view.get())) qFatal("the window did not become active");
}

WindowScene::~WindowScene() {
  // The view refers to the form, so it goes first. After close() both are already null and nothing
  // happens here.
  view.reset();
  form.reset();
}

// Call it with no window up: assigning form destroys the old one, which an old view would still
// refer to.
void WindowScene::open() {
  form = std::make_unique<TForm1>(host);
  if (!form->FormCreate()) qFatal("the game did not start");
  view = std::make_unique<view::MainView>(*form, QStringLiteral(KUMINARABE_DATA_DIR));
  view->sync();
  view->show();
  if (!QTest::qWaitForWindowExposed(view.get())) qFatal("the window was not shown");
}

void WindowScene::close() {
  view->close();
  view.reset();
  form->FormDestroy();
  form.reset();
}

QComboBox* WindowScene::grades() const {
  return view->findChild<QComboBox*>();
}
QLineEdit* WindowScene::countBox() const {
  return view->findChild<QLineEdit*>();
}
QCheckBox* WindowScene::soundBox() const {
  return view->findChild<QCheckBox*>();
}

QRadioButton* WindowScene::modeButton(const QString& text) const {
  for (QRadioButton* r : view->findChildren<QRadioButton*>())
    if (r->text() == text) return r;
  return nullptr;
}

void WindowScene::tick() {
  view->tick();
}

void WindowScene::click(const ui::Control& control) {
  QWidget* w = widget(control);
  QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// The cell must hold a tile, since the gap's -1 is no index into PanelMoji.
void WindowScene::clickCell(int cell) {
  click(form->PanelMoji[form->Ban.Map[cell].No]);
}

void WindowScene::key(int key, Qt::KeyboardModifiers modifiers) {
  QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : view.get();
  QTest::keyClick(target, Qt::Key(key), modifiers);
}

void WindowScene::keyOn(QWidget* target, int key) {
  target->setFocus(Qt::TabFocusReason);
  QTest::keyClick(target, Qt::Key(key));
}

// The mode button comes first because the count box is shown only in practice mode.
void WindowScene::practice(int count) {
  QTest::mouseClick(modeButton(QStringLiteral("練習")), Qt::LeftButton);
  QTest::keyClicks(countBox(), QString::number(count));
  QTest::keyClick(countBox(), Qt::Key_Return);
}

int WindowScene::cellOf(int tile) const {
  for (int c = 0; c < 16; ++c)
    if (form->Ban.Map[c].No == tile) return c;
  return -1;
}

// The Host's counts are included so that an opened window or message box shows as an effect even
// when the form looks the same.
QString gameSignature(const TForm1& f, const FakeHost& host) {
  QStringList parts{f.LblHelp.text,
                    f.LblStage.text,
                    f.LblMoveCount.text,
                    f.LblTotalCount.text,
                    f.LblHighScore.text,
                    f.EditRenshuLevel.text,
                    QString::number(f.Kyu),
                    QString::number(f.Level),
                    QString::number(f.Ban.SpaceNo),
                    QString::number(f.Renshu),
                    QString::number(f.Kaitothu),
                    QString::number(f.KaitoShowing),
                    QString::number(f.HintsShown()),
                    QString::number(f.CheckBoxSound.checked),
                    QString::number(host.modals),
                    QString::number(host.messages.size())};
  for (const ui::Button* b : {&f.BtnHint, &f.BtnRepeat, &f.BtnKaito, &f.BtnShutudai, &f.BtnSeiseki,
                              &f.BtnTuikaMondai, &f.BtnHelp})
    parts << QString::number(b->enabled);
  for (const TMapRec& cell : f.Ban.Map) parts << QString::number(cell.No);
  parts << f.Mondai[0];
  return parts.join(QLatin1Char('|'));
}
