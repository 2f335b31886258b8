#pragma once
// Tournament tests run in a view of the content folder; fixture files from
// tests/fixtures/tournament are copied into it under the names the game reads.
#include <memory>
#include <string>

#include "platform/Files.h"
#include "support/HeadlessTest.h"
#include "tournament/TProfile.h"

inline std::string tournamentFixture(const std::string& name) {
  return pf::readBytes(std::string(PD_FIXTURES_DIR) + "/tournament/" + name);
}

class TournamentTest : public HeadlessTest {
 protected:
  void TearDown() override {
    setCurrentProfileSource(nullptr);
    playing() = nullptr;
    HeadlessTest::TearDown();
  }

  // Copies a fixture into the content view as `relative`.
  void install(const std::string& fixture, const std::string& relative) {
    ASSERT_TRUE(pf::writeBytes(contentFolder() + "/" + relative, tournamentFixture(fixture)));
  }
  void remove(const std::string& relative) { pf::deleteFile(contentFolder() + "/" + relative); }

  // Makes `profile` the current profile.
  void play(const TProfilePtr& profile) {
    playing() = profile;
    setCurrentProfileSource([] { return playing(); });
  }

 private:
  static TProfilePtr& playing() {
    static TProfilePtr profile;
    return profile;
  }
};
