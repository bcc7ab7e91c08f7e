#include "qt/notebook_rehearsal.h"

#include <QImage>
#include <QTimer>

#include "app/form1.h"
#include "qt/form2_dialog.h"
#include "qt/real_host.h"
#include "qt/window_size.h"
#include "secondary/form2.h"

namespace view {

namespace {

// After the first frame: the title phase keeps the page closed for three ticks of a second, and
// the page is made just before it can first be opened, once the title's own ticks have drawn.
constexpr int kRehearsalDelayMs = 2500;

// Shows the secondary window only into an image, at the size it would open at.
class RehearsalHost : public RealHost {
 public:
  void showModal(TForm2& form) override {
    Form2Dialog dialog(form);
    restoreWindowSize(dialog, kSecondaryWindowName, dialog.viewport().designedAt(1));
    const qreal ratio = dialog.devicePixelRatioF();
    QImage frame(dialog.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(ratio);
    dialog.render(&frame);
  }
};

}  // namespace

void rehearseNotebookPage(const QVector<PoolIdiom>& pool, const Notebook& notebook) {
  RehearsalHost host;
  // A window model of its own: the game's keeps its state, whatever the rehearsal does.
  TForm2 form(host, QString(), QString());
  form.ShowJukugocho(pool, notebook);
}

void rehearseNotebookPageWhenIdle(QObject& context, const TForm1& game) {
  QTimer::singleShot(kRehearsalDelayMs, &context,
                     [&game] { rehearseNotebookPage(game.NotebookPool(), game.Jukugocho()); });
}

}  // namespace view
