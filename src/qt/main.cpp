// kuminarabe: arrange the sixteen characters of four idioms into rows.
#include <QApplication>

#include "app/data_folder.h"
#include "app/form1.h"
#include "qt/command_line.h"
#include "qt/contrast_preference.h"
#include "qt/main_view.h"
#include "qt/notebook_rehearsal.h"
#include "qt/real_host.h"
#include "qt/shutdown.h"
#include "qt/single_instance.h"
#include "qt/state_dump.h"
#include "qt/window_icon.h"
#include "qt/window_size.h"

// The main window's name in the settings file.
constexpr QStringView kMainWindow = u"mainWindow";

int main(int argc, char* argv[]) {
  if (const auto answered = view::answerCommandLine(argc, argv)) return *answered;
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("くみならべ"));
  QApplication::setDesktopFileName(QStringLiteral(KUMINARABE_APP_ID));

  view::RealHost host;
  view::SingleInstance instance(userDataFolder(host));
  if (const std::optional<int> rc = view::exitCodeInsteadOfStarting(instance)) return *rc;
  TForm1 form(host);
  const QString dataFolder = host.programFolder() + QStringLiteral("/Data");
  view::MainView window(form, dataFolder);
  instance.raiseOnRequest(window);
  view::ContrastPreference contrast(window);
  // The icon is for the desktop's window lists, not for the first frame: it can wait, and so can
  // the desktop's answer to the contrast question and preparing 熟語帳's page, which the title
  // phase keeps closed.
  window.afterFirstFrame = [&window, &form, dataFolder, &contrast] {
    view::setWindowIcons(dataFolder);
    contrast.followDesktop();
    view::rehearseNotebookPageWhenIdle(window, form);
  };
  host.attach(
      &window, [&window] { window.sync(); }, [&window] { return window.viewport().scale(); });
  if (const QString dump = qEnvironmentVariable("KUMINARABE_STATE_FILE"); !dump.isEmpty())
    view::keepStateDump(window, form, dump);
  if (!form.FormCreate()) return 1;
  window.sync();
  view::closeOnShutdown(window);
  const QSize designed = window.viewport().designedAt(1);
  view::restoreWindowSize(window, kMainWindow, designed);
  contrast.readChoice();  // from the settings file the size came from
  window.show();
  const int rc = QApplication::exec();
  view::rememberWindowSize(window, kMainWindow, designed);
  form.FormDestroy();
  return rc;
}
