/*
 * Finds the sound module among two possible paths when a file that exists is first played, then
 * passes that play and later ones to the output the module created. The search runs once, and its
 * result is kept for the player's life, even when it is none.
 */
#include "qt/sound_player.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

namespace view {

namespace {

// Beside the program in the build folder; installed, in the program's library folder.
QStringList moduleCandidates() {
  const QString bin = QCoreApplication::applicationDirPath();
  const QString name = QStringLiteral(KUMINARABE_SOUND_MODULE);
  return {bin + QLatin1Char('/') + name,
          bin + QStringLiteral("/" KUMINARABE_SOUND_MODULE_FROM_BIN "/") + name};
}

}  // namespace

SoundPlayer::SoundPlayer() = default;
SoundPlayer::~SoundPlayer() = default;

SoundOutput* SoundPlayer::output() {
  if (tried_) return output_.get();
  // Set before the search, so that a failed one is not repeated, nor its warnings printed, at each
  // later sound.
  tried_ = true;
  for (const QString& path : moduleCandidates()) {
    if (!QFileInfo::exists(path)) continue;
    QLibrary module(path);  // stays loaded: the output's code lives there
    const auto create =
        reinterpret_cast<KuminarabeCreateSoundOutput>(module.resolve(kCreateSoundOutputSymbol));
    if (!create) {
      qWarning("sound module %s: %s", qPrintable(path), qPrintable(module.errorString()));
      continue;
    }
    output_.reset(create());
    // A null output ends the search too, without a warning: the module loaded but found no audio
    // output.
    return output_.get();
  }
  qWarning("no sound module beside the program: playing silently");
  return nullptr;
}

void SoundPlayer::play(const QString& path) {
  if (!QFileInfo::exists(path)) return;
  if (SoundOutput* out = output()) out->play(path);
}

}  // namespace view
