// The title bars and the task bar get the icon drawn for each size, not the large one shrunk.
#include <QApplication>
#include <QTest>

#include "qt/form2_dialog.h"
#include "qt/window_icon.h"
#include "secondary/form2.h"
#include "support/fake_host.h"

class TestWindowIcon : public QObject {
  Q_OBJECT

 private slots:
  void everyShippedSizeReachesTheWindows() {
    const QString data = QStringLiteral(KUMINARABE_DATA_DIR);
    // Comes before the widgets are made; the plain QWidget below has no icon of its own and
    // reports the application's.
    view::setWindowIcons(data);
    const QList<QSize> sizes{{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}};
    FakeHost host;
    TForm2 form(host, data + u'/', data);
    QWidget main;
    Form2Dialog secondary(form, &main);
    for (const QWidget* w :
         {static_cast<const QWidget*>(&main), static_cast<const QWidget*>(&secondary)}) {
      const QIcon icon = w->windowIcon();
      // The lists are compared in order, so the sizes must be added from small to large.
      QCOMPARE(icon.availableSizes(), sizes);
      for (const QSize& size : sizes) {
        // The largest drawing has no size in its name: 256 reads icon.png, 16 reads icon-16.png.
        const QString file = size.width() == 256
                                 ? data + QStringLiteral("/icon.png")
                                 : data + QStringLiteral("/icon-%1.png").arg(size.width());
        const QImage drawn(file);
        // A file that fails to load gives an empty size and stops here, before the pixels are
        // compared.
        QCOMPARE(drawn.size(), size);
        QCOMPARE(icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32),
                 drawn.convertToFormat(QImage::Format_ARGB32));
      }
    }
  }
};

QTEST_MAIN(TestWindowIcon)
#include "test_window_icon.moc"
