#pragma once
// The long-lived objects of the main body, created in this order and kept for the whole run.
// They are never destroyed: nothing runs their destructors at exit, after the platform is gone.
#include <memory>
#include <string>

#include "frame/TDeltaTime.h"
#include "frame/TMouse.h"
#include "platform/Font.h"
#include "platform/Gfx.h"

class TMainGame;
class TTabele;
class TFazaPucharowa;
class TLoseGame;
class TPucharowaLose;
class TWinCup;
class TMatchStartInfo;
class TMatchEndInfo;
class TStory;
class TFindBall;
class TPenaltyKick;
class TFind3Cards;
class TRemis;
class TLoseScreen;
class TWinScreen;
class TInGameMenu;
class TPopUp;
class TFreePlay;
class TFreePlayContinue;
class TQuestContinue;
class TEnterText;
class TEventPanel;
class TEnemyGoal;
class TTutorialScreen;
class TCredits;
class TMoreGames;
class TDecision;
class TGlobalSnd;
class TOptions;
class TLoadingScreen;
class TEditor;
class TTheme;

extern std::shared_ptr<TDeltaTime>& deltaTime;
extern std::shared_ptr<TMainGame>& mainGame;
extern std::shared_ptr<TTabele>& tabeleScreen;
extern std::shared_ptr<TStory>& storyScreen;
extern std::shared_ptr<TFindBall>& findBallGame;
extern std::shared_ptr<TPenaltyKick>& penaltyKickGame;
extern std::shared_ptr<TFind3Cards>& find3CardsGame;
extern std::shared_ptr<TLoseScreen>& loseScreen;
extern std::shared_ptr<TWinScreen>& winScreen;
extern std::shared_ptr<TInGameMenu>& inGameMenu;
extern std::shared_ptr<TPopUp>& popUpScreen;
extern std::shared_ptr<TFreePlay>& freePlayScreen;
extern std::shared_ptr<TFreePlayContinue>& freePlayContinueScreen;
extern std::shared_ptr<TQuestContinue>& questContinueScreen;
extern std::shared_ptr<TEnterText>& enterTextScreen;
extern std::shared_ptr<TEventPanel>& eventPanel;
extern std::shared_ptr<TFazaPucharowa>& fazaPucharowaScreen;
extern std::shared_ptr<TLoseGame>& loseGameScreen;
extern std::shared_ptr<TPucharowaLose>& pucharowaLoseScreen;
extern std::shared_ptr<TWinCup>& winCupScreen;
extern std::shared_ptr<TMatchStartInfo>& matchStartInfoScreen;
extern std::shared_ptr<TMatchEndInfo>& matchEndInfoScreen;
extern std::shared_ptr<TEnemyGoal>& enemyGoalPanel;
extern std::shared_ptr<TTutorialScreen>& tutorialScreen;
extern std::shared_ptr<TCredits>& creditsScreen;
extern std::shared_ptr<TDecision>& decisionScreen;
extern std::shared_ptr<TTutorialScreen>& helpScreen;
extern std::shared_ptr<TRemis>& remisScreen;
extern std::shared_ptr<TGlobalSnd>& globalSnd;
extern std::shared_ptr<TOptions>& options;
extern std::shared_ptr<TLoadingScreen>& loadingScreen;
extern std::shared_ptr<TMouse>& mouse;
extern std::shared_ptr<TEditor>& editorScreen;
extern std::shared_ptr<TMoreGames>& moreGamesScreen;

// Set during start-up.
// The window theme of the loading screen's first step ("temat1").
extern std::shared_ptr<TTheme>& windowTheme;
extern std::string& pauseText;
extern pf::FontPtr& bigFont;
extern pf::ImagePtr& pointImage;

// Turns on the screen-description reload key (left Ctrl + L).
extern int guiReloadEnabled;

// A global that lives until the process is gone.
template <class T>
T& keptForever() {
  return *new T();
}

// Creates the global objects and lists in their order.
void createGlobals();
// Connects the screens that others open through hooks (the card game's dialogs and the like).
void connectScreens();

// Services that the frame calls between and inside screens.
void saveProfiles();
void updateSoundManager();
void applySoundVolumes(float music, float sound);
// true pauses the music and comments, false resumes what the pause stopped.
void pauseSoundManager(bool pause);
