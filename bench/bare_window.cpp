// The floor a Qt 6 Widgets program cannot beat: a fixed 605 × 600 window with one Japanese
// label in the game's font, nothing else.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("くみならべ"));
  window.setFixedSize(605, 600);
  QLabel label(QStringLiteral("四字熟語を横に並べよう"), &window);
  QFont font(QStringLiteral("IPAexGothic"));
  font.setPixelSize(24);
  label.setFont(font);
  label.setGeometry(20, 20, 565, 40);
  window.show();
  return QApplication::exec();
}
