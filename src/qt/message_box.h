#pragma once
// The one maker of the game's message boxes: a notice with OK, a question with はい and いいえ,
// and a warning with OK. A box is drawn at the zoom factor it is given (the main window's), so
// that its text and buttons stand beside the window's own at the same size; its buttons carry
// their captions alone, whatever icons the desktop's style would give them.

#include <QMessageBox>
#include <memory>

namespace view {

enum class BoxKind { Notice, Question, Warning };

// A box of `kind` saying `text` (line breaks as in the model's texts), at `zoom`, over `parent`.
// A question answers QMessageBox::Yes or QMessageBox::No from exec(), はい first.
std::unique_ptr<QMessageBox> makeMessageBox(BoxKind kind, const QString& text, double zoom,
                                            QWidget* parent = nullptr);

// The size of a box's text at the designed size, in pixels.
inline constexpr double kBoxTextSize = 12;

}  // namespace view
