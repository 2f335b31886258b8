// Every picture of the picture tool, drawn headless without pixels, plain and with the long
// names: each text must lie inside the picture and inside the box of the widget that draws it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Shots.h"
#include "scenes/Scenes.h"
#include "scenes/TextFit.h"
#include "support/HeadlessTest.h"

namespace {

struct ShotCase {
  std::string shot;
  bool longNames = false;
};

std::vector<ShotCase> everyShot() {
  std::vector<ShotCase> cases;
  for (const Shot& shot : shotRegistry())
    for (const bool longOnes : {false, true}) cases.push_back({shot.name, longOnes});
  return cases;
}

class ShotTextFitTest : public HeadlessTest, public ::testing::WithParamInterface<ShotCase> {
 protected:
  void TearDown() override {
    longNames() = false;
    shotRun() = ShotRun();
    HeadlessTest::TearDown();
  }
};

TEST_P(ShotTextFitTest, EveryTextFitsItsPlace) {
  const Shot* shot = nullptr;
  for (const Shot& s : shotRegistry())
    if (s.name == GetParam().shot) shot = &s;
  ASSERT_NE(shot, nullptr);
  TempDir pictures;
  TextFitCheck check;
  shotRun().pictures = false;
  shotRun().check = &check;
  longNames() = GetParam().longNames;
  EXPECT_TRUE(shot->run(pictures.path()));
  EXPECT_GT(check.framesChecked(), 0) << "the shot took no picture";
  EXPECT_TRUE(check.spills().empty()) << check.report();
}

INSTANTIATE_TEST_SUITE_P(EveryPicture, ShotTextFitTest, ::testing::ValuesIn(everyShot()),
                         [](const ::testing::TestParamInfo<ShotCase>& info) {
                           return info.param.shot + (info.param.longNames ? "_longNames" : "");
                         });

}  // namespace
