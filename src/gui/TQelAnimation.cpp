#include "gui/TQelAnimation.h"

#include "datafile/Messages.h"
#include "datafile/TextSplit.h"
#include "gui/GuiValues.h"
#include "gui/TGui.h"
#include "platform/Clock.h"
#include "platform/Utf8.h"

namespace {

// The text split at every single blank: two blanks give an empty piece.
std::vector<std::string> splitAtBlanks(const std::string& text) {
  std::vector<std::string> out;
  // Without this, empty text would give one empty piece, and a sequence without frames would gain
  // one.
  if (text.empty()) return out;
  size_t start = 0;
  for (size_t i; (i = text.find(' ', start)) != std::string::npos; start = i + 1) out.push_back(text.substr(start, i - start));
  out.push_back(text.substr(start));
  return out;
}

}  // namespace

TQelAnimationPtr createAnimation(const std::string& id, const std::string& path, int x, int y,
                                 const std::string& schema, int visible, int active) {
  auto a = std::make_shared<TQelAnimation>();
  a->dim = createSimpleDim(x, y);
  // The schema must come before the picture: it sets allFrames, without which loadGFX() loads
  // nothing.
  a->interpretujSchemat(schema);
  a->loadGFX(path);
  a->_id = id;
  a->_v = visible;
  a->_a = active;
  a->_class = GUI_ANIMATION;
  return a;
}

TQelAnimationPtr TQelAnimation::createFromList(const std::string& name, const TEntryList& pairs, TGui* gui) {
  const std::string base = gui ? gui->baseDir() : "";
  int x = 0, y = 0, visible = 1, active = 1;
  std::string schema, gfxPath;
  for (const auto& p : pairs) {
    // Keys match in any letter case, unknown ones are skipped, and a repeated key overrides the
    // earlier value.
    const std::string key = pf::upperCase(p->_typ);
    if (key == "POSITION") {
      guiPosition(key, p->_value, x, y);
    } else if (key == "SCHEMAT") {
      schema = p->_value;
    } else if (key == "VISIBLE") {
      visible = guiFlag(p->_value);
    } else if (key == "ACTIVE") {
      active = guiFlag(p->_value);
    } else if (key == "GFX") {
      gfxPath = guiPath(base, p->_value);
    }
  }
  return createAnimation(name, gfxPath, x, y, schema, visible, active);
}

// Cuts the schema in front of each "[": "[NORMAL 100 LOOP] 0 1 [HIT 50] 2" gives "[NORMAL 100
// LOOP] 0 1" and "[HIT 50] 2". A bad start is reported, but the splitting goes on.
std::vector<std::string> TQelAnimation::_pobierzDeklaracje(const std::string& raw) {
  const std::string schema = pf::trimText(raw);
  if (schema.empty() || schema[0] != '[') showError("Nieprawidlowa definicja schematu : " + schema);
  std::vector<std::string> blocks;
  size_t start = 0;
  while (start < schema.size()) {
    // Searching from start + 1 steps over the block's own bracket; from start it would be found
    // again and the loop would not end.
    size_t next = schema.find('[', start + 1);
    if (next == std::string::npos) next = schema.size();
    const std::string block = pf::trimText(schema.substr(start, next - start));
    if (!block.empty() && block != "[") blocks.push_back(block);
    start = next;
  }
  return blocks;
}

int TQelAnimation::_czyZawiera(const std::string& text, const std::vector<std::string>& list) {
  for (const auto& s : list)
    if (s == text) return 1;
  return 0;
}

void TQelAnimation::interpretujSchemat(const std::string& schema) {
  std::vector<std::string> distinct;
  bool tooLong = false;
  for (const std::string& block : _pobierzDeklaracje(schema)) {
    // Text before the first "[" names no sequence; it was reported above.
    if (block[0] != '[') continue;
    const size_t close = block.find(']');
    const std::string words = block.substr(1, close == std::string::npos ? std::string::npos : close - 1);
    const std::string after = close == std::string::npos ? "" : pf::trimText(block.substr(close + 1));
    auto anim = std::make_shared<TQelAnim>();
    // The words in brackets may come in any order: LOOP, a number for the interval in
    // milliseconds, and anything else as the name. Names are kept in upper case, which playAnim()
    // relies on.
    for (const std::string& word : removeEmptyItems(splitString(words, " ", "", ""))) {
      if (pf::upperCase(word) == "LOOP") anim->loop = 1;
      else if (isNumber(word)) anim->interwal = guiInt(word);
      else anim->id = pf::upperCase(word);
    }
    for (const std::string& piece : splitAtBlanks(after)) {
      // Surplus frames are dropped but the sequence is kept; the error is shown once, after all
      // blocks are read.
      if (anim->maxFrames >= TQelAnim::kMaxFrames) {
        tooLong = true;
        break;
      }
      anim->frame[static_cast<size_t>(anim->maxFrames++)] = isNumber(piece) ? guiInt(piece) : 0;
      // Distinct pieces are counted as text, so "0 1 2 1" makes a strip of three frames. Frame
      // numbers should therefore run from 0 without gaps across all sequences; draw() skips a
      // number past the strip.
      if (!_czyZawiera(piece, distinct)) distinct.push_back(piece);
    }
    animsList.push_back(anim);
  }
  if (tooLong)
    showError("Schemat :" + schema + " - a sequence has more than " + std::to_string(TQelAnim::kMaxFrames) + " frames");
  TQelAnimPtr normal;
  for (const auto& a : animsList)
    if (a->id == "NORMAL") {
      normal = a;
      break;
    }
  if (normal) playAnim(normal);
  else showError("Schemat :" + schema + " - nie uwzglednil animacji NORMAL!");
  allFrames = static_cast<int>(distinct.size());
}

// The whole picture is loaded first just to measure it: 320 pixels and 4 frames give a frame width
// of 80. The division drops any remainder. On failure gfx stays empty and draw() shows nothing.
void TQelAnimation::loadGFX(const std::string& path) {
  gfx = nullptr;
  if (allFrames < 1) return;
  auto whole = loadImageChecked(path, pf::IMG_DEFAULT);
  if (!whole) return;
  const int fw = whole->width() / allFrames;
  if (fw < 1) {
    showError("Picture too small for " + std::to_string(allFrames) + " frames : " + path);
    return;
  }
  gfx = pf::loadAnimImage(path, fw, whole->height(), 0, allFrames, pf::IMG_DEFAULT);
  pf::setImageHandle(gfx, 0, 0);
}

void TQelAnimation::playAnim(const TQelAnimPtr& anim) {
  if (!anim) return;
  _frame = 0;
  _maxFrames = anim->maxFrames;
  aktAnim = anim;
  _animTime = pf::clockIn(anim->interwal);
  _wykonano = 0;
}

// An unknown or empty name is reported and the current sequence goes on.
void TQelAnimation::playAnim(const std::string& name) {
  const std::string wanted = pf::upperCase(name);
  if (!wanted.empty())
    for (const auto& a : animsList)
      if (a->id == wanted) {
        playAnim(a);
        return;
      }
  showError("Animacja ktora chcesz wyswietlic, nie istnieje!");
}

void TQelAnimation::updateClass(int ox, int oy) { updateMe(ox, oy); }

void TQelAnimation::updateMe(int, int) {
  if (!aktAnim) return;
  // The whole-millisecond clock, not the real one: a float of it steps coarser the longer the
  // program runs.
  const int now = pf::millisecs();
  if (pf::clockDiff(now, _animTime) <= 0) return;
  _animTime = pf::clockAdd(now, aktAnim->interwal);
  ++_frame;
  if (_frame > _maxFrames) {
    _wykonano = 1;
    if (aktAnim->loop) _frame = 0;
    else --_frame;
  } else {
    _wykonano = 0;
  }
}

void TQelAnimation::draw(float, float) {
  if (!aktAnim || _frame <= 0 || _frame > _maxFrames) return;
  // _frame can equal _maxFrames, at most 99, which is still inside the array because it has one
  // slot more than kMaxFrames.
  const int frame = aktAnim->frame[static_cast<size_t>(_frame)];
  if (!gfx || frame < 0 || frame >= gfx->frames()) return;
  pf::setScale(_scale, _scale);
  pf::setAlpha(_alpha);
  // Drawn where the widget stands, whatever its container.
  pf::drawImage(gfx, dim->x, dim->y, frame);
}
