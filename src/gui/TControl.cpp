/*
 * Passes updates and drawing on to child widgets, shifted by the control's own position; hidden
 * children are skipped only when drawing.
 */
#include "gui/TControl.h"

void TControl::updateMe(int ox, int oy) { updateObiekty(static_cast<float>(ox), static_cast<float>(oy)); }

void TControl::rysujObiekty(float ox, float oy) {
  const auto children = listaObiektow;
  for (const auto& c : children)
    if (c->_v) c->draw(dim->x + ox, dim->y + oy);
}

void TControl::updateObiekty(float ox, float oy) {
  // Walks a copy, so a child may change listaObiektow meanwhile.
  const auto children = listaObiektow;
  for (const auto& c : children) c->update(dim->x + ox, dim->y + oy);
}

void TControl::dodajObiekt(const TGuiObjectPtr& widget) {
  if (widget) listaObiektow.push_back(widget);
}

void TControl::updateClass(int ox, int oy) { updateMe(ox, oy); }

void TControl::draw(float ox, float oy) { rysujObiekty(ox, oy); }
