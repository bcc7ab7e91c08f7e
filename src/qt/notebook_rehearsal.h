#pragma once
// 熟語帳's page made and drawn once off screen, in idle time after the first frame: the player's
// first open then finds the page's widgets polished, their fonts loaded and their glyphs drawn,
// and costs what later opens cost.

#include <QVector>

#include "notebook/notebook.h"
#include "notebook/notebook_page.h"

class QObject;
class TForm1;

namespace view {

// The page as the player would open it now, with these idioms and this notebook, drawn into an
// image nobody sees; nothing of the game changes.
void rehearseNotebookPage(const QVector<PoolIdiom>& pool, const Notebook& notebook);

// The same with the game's idioms and notebook, once, a while after the first frame: within the
// title phase, when the page cannot open yet, and after the start's own work has settled.
// Nothing happens once `context` is gone.
void rehearseNotebookPageWhenIdle(QObject& context, const TForm1& game);

}  // namespace view
