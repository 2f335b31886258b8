// The shoot-out writes the kicks left and the goals of both sides at the top of the screen; the
// board that every kick is played on (the roulette's panel, drawn centred) must leave them free.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/TRemis.h"
#include "platform/Gfx.h"
#include "platform/Platform.h"
#include "platform/TextWatch.h"
#include "support/HeadlessTest.h"

namespace {

class ShootOutBoard : public HeadlessTest {
 protected:
  void TearDown() override {
    pf::setTextWatch({});
    HeadlessTest::TearDown();
  }
};

bool startsWith(const std::string& text, const std::string& head) {
  return !head.empty() && text.compare(0, head.size(), head) == 0;
}

TEST_F(ShootOutBoard, TheKicksBoardLeavesTheCountersFree) {
  pf::openGraphics(1024, 768, 0, 60);
  TRemis remis;
  remis.setup();
  remis.prepare();
  std::vector<pf::DrawnText> counters;
  pf::TextWatch watch;
  watch.drawn = [&](const pf::DrawnText& t) {
    for (const std::string& label : {remis.txtShots[0], remis.txtShots[1], remis.txtGoals[0], remis.txtGoals[1]})
      if (startsWith(t.text, label)) counters.push_back(t);
  };
  pf::setTextWatch(watch);
  pf::cls();
  remis.draw();
  pf::setTextWatch({});
  // Each counter in white or colour over its black copy.
  ASSERT_EQ(counters.size(), 8u);

  pf::ImagePtr board = pf::loadImage("gfx/gui/eventPanel/panel.png");
  ASSERT_NE(board, nullptr);
  const int left = 512 - board->width() / 2, top = 384 - board->height() / 2;
  for (const pf::DrawnText& t : counters) {
    int covered = 0;
    for (int y = static_cast<int>(std::floor(t.y0)); y < static_cast<int>(std::ceil(t.y1)); ++y)
      for (int x = static_cast<int>(std::floor(t.x0)); x < static_cast<int>(std::ceil(t.x1)); ++x) {
        const int bx = x - left, by = y - top;
        if (bx < 0 || by < 0 || bx >= board->width() || by >= board->height()) continue;
        if (board->alphaAt(0, bx, by) > 0) ++covered;
      }
    EXPECT_EQ(covered, 0) << "\"" << t.text << "\" lies under the board";
  }
}

}  // namespace
