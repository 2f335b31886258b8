#pragma once
// A card in play: on the layout, on a spot beside the deck, in the reserve, flying away, on the
// pile of removed cards, in the player's collection, in the undo journal or in the editor. Its
// position is its centre, since every card image has its handle there; angles are in degrees.
#include <memory>
#include <string>
#include <string_view>

#include "frame/TObject.h"
#include "game/CardList.h"
#include "game/TCardData.h"
#include "gui/TDim.h"
#include "platform/Gfx.h"

class TLevel;

class TCard : public TObject, public std::enable_shared_from_this<TCard> {
 public:
  TCard();

  std::weak_ptr<TCard> copyOf;
  std::weak_ptr<TCard> _parent;
  pf::ImagePtr revers;
  std::weak_ptr<TLevel> level;
  int bonusC = 0;
  TCardDataPtr cd;
  int numer = 0;
  TDimPtr dim;
  float rot = 0;
  float dRot = 0;
  float sx = 1, sy = 1;
  float dsx = 1;
  int side = 0;
  TDimPtr startDim, endDim, mDim;
  TDimPtr dimPam;
  float moveP = 0;
  int spec = 0;
  float overA = 0, dOverA = 0;
  int over = 0;
  int helpDeck = 0;
  float alpha = 1;
  float _p = 0;
  float ca = 1, dca = 1;
  std::string state;
  int time = 0;
  TDimPtr point, lastDim;
  TCardList subCards;
  int released = 1;
  TDimPtr scDim;
  float scSpace = 0;
  float scK = 0, dscK = 0;
  float sPer = 0;
  float startK = 0;
  float rememberK = 0;
  float sSpecOdl = 0, specOdl = 0, dSpecOdl = 0;
  int pickedUp = 0;
  int oznacz1 = 0, oznacz2 = 0;
  std::string _lastState;
  std::weak_ptr<TCardList> whereTo;
  int pairTime = 0;
  float pairP = 0, dPairp = 0;
  int pairCount = 0;

  virtual std::string getStateString();
  virtual void giveSubCards(const TCardList& list);
  virtual int inWildCards();
  virtual int isPair();
  virtual int isMoving();
  virtual void setCardData(const TCardDataPtr& face);
  virtual TCardPtr removeLastSubCard();
  virtual int manyCards();
  virtual void rotate(int degrees);
  virtual float countXSCaleBYRot(float angle, int trace);
  virtual int Obstructed();
  virtual void countLastDim();
  virtual int countCards();

  virtual void _drawSettings();
  virtual void _drawShadow();
  virtual void _drawSide(const TDimPtr& pos);
  virtual void _drawSpecOver();
  virtual void _drawOver();
  virtual void _drawEDITOR_DEBUG();
  virtual void _drawInfo(const TDimPtr& pos);
  virtual void _drawErased();
  virtual void _drawPair();
  virtual void draw();
  virtual void _updateOverAlpha();

  virtual void _update_STATE_ERASE2();
  virtual void _update_STATE_ERASE3();
  virtual void _update_STATE_ERASE4();
  virtual void _update_STATE_ERASE();
  virtual void _update_STATE_ERASE_SPEC();
  virtual void _update_STATE_SHOW();
  virtual void _update_STATE_MOVE();
  virtual void _update_STATE_FLY_OUT();
  virtual void _update_STATE_SHUFFLE1();
  virtual void _update_STATE_SHUFFLE3();
  virtual void _update_STATE_FLYOFF();
  virtual void _update_STATE_FLY_PREPARE();
  virtual void _update_STATE_FLY_TO_SPEC();
  virtual void _update_STATE_HIDE_DOWN();
  virtual void _update_STATE_PULL_UP();
  virtual void _update_STATE_PULL_DOWN();
  virtual void _update_STATE_REZERWA();
  virtual void _update_STATE_MOVE_SHOW();
  virtual void _update_STATE_MOVE_BACK();
  virtual void _update_STATE_MOVE_BACK_TO_DECK();
  virtual void _update_STATE_MOVE_TO_DECK();
  virtual void _update_STATE_DESTROY();
  virtual void _updateState();
  virtual void _updatePair();
  virtual void _update_spec_position();
  virtual void _update_spec_kat();
  virtual void _updateSpec();
  virtual int update();
  virtual int update_off();
  virtual int updateOVER(int flag);
  virtual int updateOverDEBUG();
  virtual void updateEDITOR_OVER();
  virtual int updateEDITOR();
  virtual int isFlying();
  virtual int isSpecFree();
  virtual int isCardErased();
  virtual int countCwiartka();
  virtual int randRotFromPosition();

  // Starters of the animations; d is a delay in milliseconds.
  virtual void shuffle(int d, const TDimPtr& target);
  virtual void flyOut(int d);
  virtual void shuffle2();
  virtual void shuffle3(int d);
  virtual void erase(const TDimPtr& target, int d);
  virtual void moveBackSpec(const TDimPtr& target);
  virtual void moveBack(const TDimPtr& target);
  virtual void moveToDeck(const TDimPtr& target, int d);
  virtual void moveToDeck2(const TDimPtr& target, int d);
  virtual void destroyMe(const TDimPtr& target, int d);
  virtual void eraseSpec();
  virtual void eraseDefinitly(int d);
  virtual void eraseDefinitly2(const TDimPtr& target, int d);
  virtual void setWildCardOnPosition();
  virtual int pickUp();
  virtual void showUp();
  virtual void showOnBegining(int d);
  virtual void rezerwa(const TCardPtr& reserveCard);
  virtual void moveToSpot(const TDimPtr& spot);

  // Cover test against the cards after this one in the list; 1 when one covers it.
  virtual int check(const TCardList& list, int flag);
  virtual void collide1();
  virtual int collide2();
  virtual void collideWithDraw1();
  virtual int collideWithDraw2();
  virtual void checkShuffle(const TCardList& list);
  virtual void collideShuffle1();
  virtual int collideShuffle2();
  virtual void setState(const std::string& name);

 private:
  // Set once a state's end action that adds a face to the deck has run; cleared by every start.
  bool _endDone = false;

  void _begin(std::string_view name);
  bool _delayed() const;
  void _curveAt(double u);
  bool _spinningFlight(float step);
  void _startCurve(const TDimPtr& target);
  void _cornerControl();
  void _hopControl();
  void _axisControl();
  TDimPtr _away(double degrees, double distance) const;
  void _leaveAfterErase();
  void _startFlightAway(const TDimPtr& target, int d, bool collectibleRule, std::string_view name);
  void _flyToFan();
  void _turnStep();
  void _drawFace(float x, float y);
  int _isLock() const;
};

// Whether b, as it lies, covers a: both masks at full size with their own rotations.
int cardsOverlap(TCard& a, TCard& b);
// The same on the reshuffle targets.
int cardsOverlapShuffle(TCard& a, TCard& b);
// A copy that points back to its source.
TCardPtr cloneCard(const TCardPtr& card);
