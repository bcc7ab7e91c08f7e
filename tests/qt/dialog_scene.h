#pragma once
// The secondary window's model on temporary folders, shown for real whenever it asks to be.

#include <QDialog>
#include <QDir>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <memory>

#include "qt/form2_dialog.h"
#include "secondary/form2.h"
#include "support/fixtures.h"

struct DialogScene {
  GameFolders folders;
  FakeHost host;
  std::unique_ptr<TForm2> form;
  DialogScene() {
    folders.attach(host);
    QDir().mkpath(folders.dataFolda);
    form = std::make_unique<TForm2>(host, folders.program + u'/', folders.dataFolda);
  }
  // Shows the window for real whenever the model asks for it; `whileOpen` runs once it is up.
  void showForReal(std::function<void(Form2Dialog&)> whileOpen) {
    host.onModal = [whileOpen](TForm2& f) {
      Form2Dialog dialog(f);
      QTimer::singleShot(0, &dialog, [&dialog, whileOpen] {
        whileOpen(dialog);
        if (dialog.isVisible()) dialog.done(QDialog::Rejected);  // a failed check left it open
      });
      dialog.exec();
    };
  }
};

inline QPushButton* buttonReading(Form2Dialog& d, const QString& text) {
  for (QPushButton* b : d.findChildren<QPushButton*>())
    if (b->text() == text) return b;
  return nullptr;
}
