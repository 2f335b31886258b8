/*
 * Keeps text rows and shows those with indices from `start` up to but not including `endInt`.
 * updateMe rebuilds the visible rows and finds the one under the mouse; draw then paints the same
 * rows. Both take the row height from _rowHeight, so the highlight lies where the mouse is tested.
 */
#include "gui/TTextList.h"

#include "frame/TMouse.h"
#include "platform/Gfx.h"

TTextListPtr createTextList(const std::string& id, int x, int y, int width, int height, int r, int g, int b,
                            const pf::FontPtr& font, int visible, int active) {
  auto list = std::make_shared<TTextList>();
  list->_id = id;
  list->dim = createDim(x, y, width, height);
  list->rgb = createRGB(r, g, b);
  list->_font = font;
  list->_v = visible;
  list->_a = active;
  const float row = list->_rowHeight();
  int rows = 0;
  // Counts the rows that fit, up to 100: height 100 with rows of 16 gives 6, since 96 fits and 112
  // does not. A row height of 0 gives none instead of counting up to the limit.
  for (float used = row; row > 0 && used <= static_cast<float>(height) && rows < 100; used += row) ++rows;
  list->endInt = rows;
  return list;
}

// Also leaves the list's font selected.
float TTextList::_rowHeight() const {
  pf::setImageFont(_font);
  return pf::textHeight("A");
}

// `start` must not be negative, as the index is cast to an unsigned type.
void TTextList::_showRows() {
  _listaWidocznych.clear();
  for (int i = start; i < endInt && i < static_cast<int>(listaWpisow.size()); ++i)
    _listaWidocznych.push_back(listaWpisow[static_cast<size_t>(i)]);
}

void TTextList::addText(const std::string& id, const std::string& title) {
  auto row = std::make_shared<TTextObject>();
  row->id = id;
  row->title = title;
  listaWpisow.push_back(row);
  _showRows();
}

// The identifiers last for one update, while clickedOption stays and keeps its row highlighted.
void TTextList::_clean() {
  _clickedOp.clear();
  _overOp.clear();
}

void TTextList::updateClass(int ox, int oy) { updateMe(ox, oy); }

void TTextList::updateMe(int ox, int oy) {
  _clean();
  overedOption = nullptr;
  _showRows();
  TMouse* m = getMouse();
  if (!m || !_v || !_a) return;
  const float row = _rowHeight();
  const float x = dim->x + static_cast<float>(ox), y = dim->y + static_cast<float>(oy);
  for (size_t i = 0; i < _listaWidocznych.size(); ++i) {
    const float top = y + row * static_cast<float>(i);
    // The lower edge belongs to the next row, so two neighbouring rows are not both hit.
    if (m->x >= x && m->x <= x + dim->w && m->y >= top && m->y < top + row) {
      overedOption = _listaWidocznych[i];
      _overOp = overedOption->id;
      if (m->leftPressed) {
        clickedOption = overedOption;
        _clickedOp = overedOption->id;
      }
    }
  }
}

void TTextList::draw(float ox, float oy) {
  const float row = _rowHeight();
  const float x = dim->x + ox, y = dim->y + oy;
  pf::setScale(1, 1);
  for (size_t i = 0; i < _listaWidocznych.size(); ++i) {
    const auto& entry = _listaWidocznych[i];
    const float top = y + row * static_cast<float>(i);
    // The chosen row's stronger highlight wins when the mouse is also over it.
    const float highlight = entry == clickedOption ? 0.6f : entry == overedOption ? 0.3f : 0.0f;
    if (highlight > 0) {
      pf::setColor(sec_rgb->r, sec_rgb->g, sec_rgb->b);
      pf::setAlpha(_alpha * highlight);
      pf::drawRect(x, top, dim->w, row);
    }
    pf::setAlpha(_alpha);
    if (rgb) pf::setColor(rgb->r, rgb->g, rgb->b);
    else pf::setColor(0, 0, 0);
    pf::setImageFont(_font);
    pf::drawText(entry->title, x + 4, top);
  }
  pf::setColor(255, 255, 255);
}
