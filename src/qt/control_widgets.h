#pragma once
// Widgets that draw one control record each. They hold no game state: `apply` copies what
// they show from the model and repaints only when that changed.

#include <QAbstractButton>
#include <QFont>
#include <QPixmap>
#include <QWidget>
#include <functional>
#include <optional>

class QPainter;

#include "qt/image_cache.h"
#include "qt/look.h"
#include "qt/style.h"
#include "qt/viewport.h"
#include "ui/controls.h"

namespace view {

// The Qt font of a model font, made again only when the model font changes: making one (its
// families checked against the installed ones) cost a tenth of a count label's repaint.
class FontOf {
 public:
  const QFont& operator()(const ui::Font& font);

 private:
  std::optional<ui::Font> made_;
  QFont font_;
};

class LabelWidget : public QWidget {
 public:
  LabelWidget(const ui::Label& model, const Viewport& viewport, const Look& look, QWidget* parent);
  void apply();
  // The font the text is drawn in, at the size it is shown.
  const QFont& shownFont() { return font_(viewport_.scaled(model_.font)); }

 protected:
  void paintEvent(QPaintEvent*) override;

  const ui::Label& model_;
  const Viewport& viewport_;
  const Look& look_;
  FontOf font_;

 private:
  QString text_;
  ui::Argb color_ = 0;
};

// A side text beside the board (a meaning, or an answer caption): set in lines that never break
// inside an idiom or its reading (sideTextLines). A text in one of the idioms' colours starts
// with that idiom's mark, in a column of its own to the left of the lines.
class SideTextWidget : public LabelWidget {
 public:
  using LabelWidget::LabelWidget;
  // The lines as they are drawn at the widget's size.
  QStringList lines();
  // How many lines the panel holds, with a gap kept free towards the next row's text.
  int room();
  // Where the mark is drawn, empty without one.
  QRectF markBox();
  // The width the lines are set in: the widget's, less the mark's column.
  int lineWidth() const { return width() - markColumn(); }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  // The width of the mark's column, in pixels.
  int markColumn() const;
  // Where the first of `lineCount` lines `step` apart begins, as the text is aligned.
  qreal firstLineTop(qsizetype lineCount, qreal step) const;
};

class PictureWidget : public QWidget {
 public:
  PictureWidget(const ui::Picture& model, ImageCache& images, const Viewport& viewport,
                QWidget* parent);
  void apply();
  // Has the picture read ahead of the first paint.
  void prefetch();
  // The size of the drawing the shown picture was made from (empty before it was painted).
  QSize sourceSize() const;
  std::function<void()> onEnter;
  std::function<void()> onClick;

 protected:
  void paintEvent(QPaintEvent*) override;
  void enterEvent(QEnterEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;

 private:
  const ui::Picture& model_;
  ImageCache& images_;
  const Viewport& viewport_;
  QString image_;
};

// A filled rectangle, optionally rotated and carrying a picture (the new-record badge).
class ShapeWidget : public QWidget {
 public:
  ShapeWidget(const ui::Shape& model, const ui::Picture* picture, ImageCache& images,
              const Viewport& viewport, const Look& look, QWidget* parent);
  void apply();
  // Rotated shapes need a larger box than their model (in designed units).
  QRectF boundingBox(const QPointF& topLeft) const;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  const ui::Shape& model_;
  const ui::Picture* picture_;
  ImageCache& images_;
  const Viewport& viewport_;
  const Look& look_;
  ui::Argb fill_ = 0;
};

// A board tile with its character stretched to the text box.
class TileWidget : public QWidget {
 public:
  TileWidget(const ui::Shape& tile, const ui::Label& text, const Viewport& viewport,
             const Look& look, QWidget* parent);
  void apply();
  std::function<void()> onClick;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;

 private:
  // Everything the face of a tile depends on.
  struct Look {
    QSize size;
    qreal devicePixelRatio = 1;
    QString character;
    view::Look look;  // the window's, which turns the designed colours into those shown
    ui::Argb color = 0, fill = 0, stroke = 0;
    double strokeThickness = 0;
    bool roundJoins = false, bold = false;
    QRectF textBox;
    int mark = -1;  // the hint's mark (hint_mark.h), or none
    QRectF markBox;
    bool operator==(const Look&) const = default;
    bool sameBackground(const Look& o) const {
      return size == o.size && devicePixelRatio == o.devicePixelRatio && look == o.look &&
             fill == o.fill && stroke == o.stroke && strokeThickness == o.strokeThickness &&
             roundJoins == o.roundJoins;
    }
  };
  Look look() const;
  static QPixmap background(const Look& look);
  static void drawFace(QPixmap& face, const Look& look, const QPixmap& background,
                       const QFont& font);

  const ui::Shape& tile_;
  const ui::Label& text_;
  const Viewport& viewport_;
  const view::Look& windowLook_;
  QString character_;
  ui::Argb color_ = 0;
  int mark_ = -1;
  bool pressed_ = false;
  Look look_;
  QPixmap face_, background_;
  FontOf font_;
};

// A button that shows only its face picture. It takes the focus from Tab, not from a click, so
// a mouse player's arrow keys stay with the board; Space and Enter press it.
class PictureButton : public QAbstractButton {
 public:
  PictureButton(const ui::Button& model, ImageCache& images, const Viewport& viewport,
                const Look& look, QWidget* parent);
  void apply();
  void prefetch();
  QSize sourceSize() const;

 protected:
  void paintEvent(QPaintEvent*) override;
  void keyPressEvent(QKeyEvent*) override;

 private:
  // The face of a look without pictures: the caption on a plain rounded face.
  void drawPlainFace(QPainter& p);
  static constexpr double kPlainEdge = 2, kPlainCaptionSize = 20;
  FontOf captionFont_;
  const ui::Button& model_;
  ImageCache& images_;
  const Viewport& viewport_;
  const Look& look_;
  QString image_;
};

}  // namespace view
