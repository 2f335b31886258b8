/*
 * Polls the three keys into locals first, because || would stop at the first true operand and
 * leave the other keys unasked.
 */
#include "screens/ClickOrKey.h"

#include "frame/globals.h"
#include "platform/Input.h"

bool clickOrKeyHit() {
  const bool enter = pf::keyHit(pf::VK_RETURN) > 0;
  const bool space = pf::keyHit(pf::VK_SPACE) > 0;
  const bool escape = pf::keyHit(pf::VK_ESCAPE) > 0;
  return (mouse && mouse->leftPressed) || enter || space || escape;
}
