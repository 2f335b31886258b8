#include "gui/TButton.h"

#include <algorithm>

#include "datafile/Messages.h"
#include "datafile/TextSplit.h"
#include "frame/Easing.h"
#include "frame/TDeltaTime.h"
#include "gui/GuiValues.h"
#include "gui/TGui.h"
#include "platform/Clock.h"
#include "platform/Utf8.h"

namespace {

constexpr float kButtonStep = 0.05f;

// A strip of equal frames along its width (vertical false) or height, every frame handled at its
// centre; nullptr (frame size 0) when the picture cannot be read.
pf::ImagePtr loadStrip(const std::string& path, int count, bool vertical, int& fw, int& fh) {
  // Cleared first, so that after a failed load centreDims gets 0 by 0 and the rectangle shrinks to
  // the button's position.
  fw = fh = 0;
  auto whole = loadImageChecked(path, pf::IMG_DEFAULT);
  if (!whole) return nullptr;
  if (count < 1) count = 1;
  // The whole picture is loaded just to learn its size. A width of 400 with 4 frames side by side
  // gives fw 100 and the full height as fh; a remainder is cut off, so 402 gives 100 as well.
  fw = vertical ? whole->width() : whole->width() / count;
  fh = vertical ? whole->height() / count : whole->height();
  // A picture 3 pixels wide with 4 frames divides to 0, which has to be caught before the frames
  // are cut.
  if (fw <= 0 || fh <= 0) {
    showError("Picture too small for " + std::to_string(count) + " frames : " + path);
    fw = fh = 0;
    return nullptr;
  }
  auto strip = pf::loadAnimImage(path, fw, fh, 0, count, pf::IMG_DEFAULT);
  if (strip) pf::setImageHandle(strip, static_cast<float>(fw / 2), static_cast<float>(fh / 2));
  return strip;
}

TButtonPtr newButton(const std::string& id, int typ, int x, int y, int visible, int active) {
  auto b = std::make_shared<TButton>();
  b->_id = id;
  b->_v = visible;
  b->_a = active;
  b->_typ = typ;
  b->_class = GUI_BUTTON;
  b->dim->x = static_cast<float>(x);
  b->dim->y = static_cast<float>(y);
  return b;
}

// Corners of a frame centred on the position.
void centreDims(TButton& b, int fw, int fh) {
  // fw / 2 is the same whole-number division that loadStrip uses for the image handle, so the
  // rectangle starts where the frame is drawn: x 100 and fw 51 give x1 75 and x2 125, while w
  // keeps 51. The corners are written directly because dim->update() would put x1 at x, which is
  // the centre here.
  b.dim->x1 = b.dim->x - static_cast<float>(fw / 2);
  b.dim->y1 = b.dim->y - static_cast<float>(fh / 2);
  b.dim->x2 = b.dim->x + static_cast<float>(fw / 2);
  b.dim->y2 = b.dim->y + static_cast<float>(fh / 2);
  b.dim->w = static_cast<float>(fw);
  b.dim->h = static_cast<float>(fh);
}

// A dir of 1 means frames stacked along the height, anything else frames side by side. The button
// is returned even when the picture fails to load, with _image left null.
TButtonPtr stripButton(const std::string& id, int typ, const std::string& path, int x, int y, int count, int dir,
                       int visible, int active) {
  auto b = newButton(id, typ, x, y, visible, active);
  b->_dir = dir;
  b->frames = count;
  int fw = 0, fh = 0;
  b->_image = loadStrip(path, count, dir == 1, fw, fh);
  centreDims(*b, fw, fh);
  return b;
}

// Splits by whole UTF-8 characters, so a two-byte accented letter is one entry. The indices of
// this list are the ones _textScale and _chrN use. The loop needs a length of at least 1 from
// utf8CharLength to move on.
std::vector<std::string> characters(const std::string& text) {
  std::vector<std::string> out;
  for (size_t i = 0; i < text.size();) {
    const size_t n = pf::utf8CharLength(text, i);
    out.push_back(text.substr(i, n));
    i += n;
  }
  return out;
}

}  // namespace

TButton::TButton() { _textScale.assign(200, 1.0f); }

// An index outside the table is ignored. The frame on show keeps the deadline it already has; the
// new time counts from the next one.
void TButton::setDeltaTime(int value, int index) {
  if (index >= 0 && index < TAnimData::kMaxAnims) _animData->frameDelta[index] = value;
}

// Reads names, each followed by its frame numbers. A number goes to the last name seen, so NORMAL
// 1 2 OVER 3 gives NORMAL the frames 1 and 2 and OVER the frame 3. Names other than the four roles
// become extra animations for playAnim.
void TButton::interpretujSchemat(const std::string& schema, int dir) {
  _dir = dir;
  const auto pieces = removeEmptyItems(splitString(schema, " ", "[", "]"));
  _activeFlag = _overFlag = _unactiveFlag = 0;
  bool named = false, normal = false, faulty = false;
  int current = -1;
  for (const std::string& piece : pieces) {
    if (isNumber(piece)) {
      const int frame = guiInt(piece);
      // A frame before any name, frame 0 or a full animation has nowhere to go.
      if (current < 0 || frame < 1 || !_animData->addFrame(current, frame)) faulty = true;
      continue;
    }
    std::string name = piece;
    int ms = 500;
    const size_t open = piece.find('('), close = piece.find(')');
    // Exactly one pair of round brackets is read as the time per frame in milliseconds. In
    // NORMAL(200) open is 6 and close is 10, so ms becomes 200 and the name NORMAL; without
    // brackets the time stays 500.
    if (open != std::string::npos && close != std::string::npos && open < close &&
        piece.find('(', open + 1) == std::string::npos && piece.find(')', close + 1) == std::string::npos) {
      ms = guiInt(piece.substr(open + 1, close - open - 1));
      name = piece.substr(0, open) + piece.substr(close + 1);
    }
    name = pf::trimText(name);
    const int index = _animData->dodajNazwe(name);
    _animData->frameDelta[index] = ms;
    current = index;
    named = true;
    const std::string role = pf::upperCase(name);
    if (role == "NORMAL") {
      _animNormal = index;
      normal = true;
    } else if (role == "ACTIVE") {
      _activeFlag = 1;
      _animActive = index;
    } else if (role == "OVER") {
      _overFlag = 1;
      _animOver = index;
    } else if (role == "UNACTIVE") {
      _unactiveFlag = 1;
      _animUnActive = index;
    }
  }
  // After this error the button carries on with the _animNormal it had, which is 0 in a new
  // button.
  if (!normal) showError("Blad! Nie okreslono znacznika animacji [NORMAL] w schemacie:" + schema);
  // createAnimButton cuts the picture into this many frames, so the schema has to be read before
  // the picture is loaded.
  frames = _animData->liczbaKlatek();
  if ((faulty || frames == 0) && named) showError("Nieprawidlowy schemat :" + schema);
  _play(_animNormal);
}

void TButton::_play(int index) {
  aktAnim = index;
  aktFrame = 0;
  _wykonano = 0;
  _animData->animTime = pf::clockIn(_animData->frameDelta[index]);
}

// An extra animation started this way runs through once, then sprawdzAnimacje goes back to NORMAL.
void TButton::playAnim(const std::string& name) { _play(_animData->getAnimByName(name)); }

// Chooses what follows the running animation. ACTIVE and the extra animations play to their end
// before they give way, while OVER and NORMAL react at once. The inactive check comes last in a
// branch, so it overrides whatever the branch has just started, even in the middle of a pass.
void TButton::sprawdzAnimacje() {
  const auto inactiveCheck = [&] {
    if (!_a && _unactiveFlag) _play(_animUnActive);
  };
  const int a = aktAnim;
  if (a == _animActive) {
    if (_wykonano) {
      if (!_over) _play(_animNormal);
      else if (_overFlag) _play(_animOver);
    }
    inactiveCheck();
  } else if (a == _animOver) {
    if (!_over) _play(_animNormal);
    else if (_clicked && _activeFlag) _play(_animActive);
    inactiveCheck();
  } else if (a == _animNormal) {
    if (_clicked && _activeFlag) _play(_animActive);
    else if (_over && _overFlag) _play(_animOver);
    inactiveCheck();
  } else if (a == _animUnActive) {
    // UNACTIVE is left only at the end of a pass; while _a is 0 it starts over.
    if (_wykonano) _play(_a ? _animNormal : _animUnActive);
  } else {
    if (_wykonano) _play(_animNormal);
    inactiveCheck();
  }
}

void TButton::animUpdate() {
  // The whole-millisecond clock, not the real one: a float of it steps coarser the longer the
  // program runs.
  const int now = pf::millisecs();
  if (pf::clockDiff(now, _animData->animTime) < 0) return;
  _animData->animTime = pf::clockAdd(now, _animData->frameDelta[aktAnim]);
  ++aktFrame;
  if (aktFrame >= _animData->maxFrames[aktAnim]) {
    aktFrame = 0;
    _wykonano = 1;
  }
}

void TButton::updateScaleAndAlpha() {
  easeToward(_buttonScale, _dButtonScale, kButtonStep, frameDelta);
  easeToward(_buttonAlpha, _dButtonAlpha, kButtonStep, frameDelta);
}

void TButton::updateClass(int ox, int oy) { updateMe(ox, oy); }

void TButton::updateMe(int, int) {
  switch (_typ) {
    case SIMPLE_BUTTON:
      _dButtonScale = _over ? 1.1f : 1.0f;
      // A click drops the size to 1 at once; while the mouse stays over the button it grows again
      // from there.
      if (_clicked) _buttonScale = 1.0f;
      break;
    case ANIM_BUTTON:
      sprawdzAnimacje();
      animUpdate();
      break;
    case BLEND_BUTTON:
      _dButtonAlpha = _over ? 1.0f : 0.0f;
      // This step comes on top of the one updateScaleAndAlpha makes below, so the blend moves
      // twice in one update.
      easeToward(_buttonAlpha, _dButtonAlpha, wzr, frameDelta);
      break;
    case TEXT_BUTTON:
      // A caption held down stays at its own size until it is let go.
      _dButtonScale = _over && !_clicked && !_holded ? 1.1f : 1.0f;
      if (_clicked || _holded) _buttonScale = 1.0f;
      break;
    case TEXT_SPEC_BUTTON1: {
      const auto chars = characters(_txt);
      const size_t n = chars.size();
      if (_textScale.size() < n) _textScale.resize(n, 1.0f);
      std::fill(_textScale.begin(), _textScale.end(), 1.0f);
      if (!_over || n == 0) {
        _chrN = 0;
        break;
      }
      // The whole part of _chrN is the index of the swelling letter and the fraction is its phase.
      // With frameDelta 1 a letter lasts 12.5 updates.
      _chrN += 0.08f * frameDelta;
      if (_chrN >= static_cast<float>(n)) _chrN = 0;
      // Spaces are skipped, as swelling them would show nothing. The skip can run past the end,
      // hence the second wrap: in a caption of 3 characters ending in a space, 2.1 becomes 3.1 and
      // then 0.
      if (chars[static_cast<size_t>(_chrN)] == " ") _chrN += 1.0f;
      if (_chrN >= static_cast<float>(n)) _chrN = 0;
      const size_t i = static_cast<size_t>(_chrN);
      const float d = _chrN - static_cast<float>(i);
      // With _bigText 2, a _chrN of 3.25 gives letter 3 the scale 1.5, and 3.75 gives it 1.0.
      if (d < 0.5f) _textScale[i] = 1 + d * _bigText;
      else if (d == 0.5f) _textScale[i] = 1.5f + 0.5f * _bigText;
      else _textScale[i] = 1.5f - (d - 0.5f) * _bigText;
      break;
    }
    case FSTEP_BLEND_BUTTON: {
      float wanted;
      // The state doubles as the frame number: 0 idle, 1 hovered, 2 hovered and pressed, 3
      // inactive. _a counts only while the mouse is elsewhere.
      if (_over) wanted = (_clicked || _holded) ? 2.0f : 1.0f;
      else wanted = _a ? 0.0f : 3.0f;
      if (wanted != _new4StepB) {
        // The state shown so far becomes the lower layer, and the new one fades in above it from
        // alpha 0. Comparing floats exactly works because they only hold small whole numbers.
        _old4StepB = _new4StepB;
        _newAlpha = 0;
        _new4StepB = wanted;
      }
      easeToward(_newAlpha, 1.0f, kButtonStep, frameDelta);
      break;
    }
    default:
      break;
  }
  updateScaleAndAlpha();
}

void TButton::countDims() {
  if (_typ == TEXT_BUTTON || _typ == TEXT_SPEC_BUTTON1) {
    // draw leaves its own font and scale behind, so both are set before measuring.
    pf::setImageFont(_font);
    pf::setScale(1, 1);
    const float w = pf::textWidth(_txt), h = pf::textHeight(_txt);
    dim->w = w;
    dim->h = h;
    dim->x1 = dim->x - w / 2;
    dim->y1 = dim->y - h / 2;
    dim->x2 = dim->x + w / 2;
    dim->y2 = dim->y + h / 2;
    return;
  }
  // Picture corners follow from the image handle, and w and h are left alone; createSimpleButton
  // fills those itself.
  const float hx = _image ? _image->handleX : 0, hy = _image ? _image->handleY : 0;
  dim->x1 = dim->x - hx;
  dim->y1 = dim->y - hy;
  dim->x2 = dim->x1 + static_cast<float>(pf::imageWidth(_image));
  dim->y2 = dim->y1 + static_cast<float>(pf::imageHeight(_image));
}

void TButton::countDims2() {
  pf::setImageFont(_font);
  pf::setScale(1, 1);
  float w = 0;
  // The gap of 3 matches drawMyTextSpec and is also counted after the last character: three
  // letters 10 wide give 39. _textHeight must be measured before this runs.
  for (const auto& c : characters(_txt)) w += pf::textWidth(c) + 3;
  const float h = static_cast<float>(static_cast<int>(_textHeight));
  dim->w = w;
  dim->h = h;
  dim->x1 = dim->x - w / 2;
  dim->y1 = dim->y - h;
  dim->x2 = dim->x + w / 2;
  dim->y2 = dim->y;
}

// Here x is the centre of a letter, so it swells to both sides. The advance leaves s out, which
// keeps the neighbours in place: with w 10 and s 1.5 the letter starts at x - 7.5 and the next
// centre is x + 13.
void TButton::drawMyTextSpec(const std::string& caption, float x, float y) {
  size_t i = 0;
  for (const auto& c : characters(caption)) {
    const float s = i < _textScale.size() ? _textScale[i] : 1.0f;
    const float w = pf::textWidth(c);
    pf::setScale(s, s);
    pf::drawText(c, x - w * s / 2, y - _textHeight * s / 2);
    x += w + 3;
    ++i;
  }
}

void TButton::_drawCaption(float x, float y, bool special) {
  if (special) drawMyTextSpec(_txt, x, y);
  else pf::drawText(_txt, x, y);
}

void TButton::draw(float ox, float oy) {
  if (rgb) pf::setColor(rgb->r, rgb->g, rgb->b);
  else pf::setColor(0, 0, 0);
  pf::setAlpha(_alpha);
  const float px = ox + dim->x, py = oy + dim->y;
  switch (_typ) {
    case SIMPLE_BUTTON:
      pf::setScale(_scale * _buttonScale, _scale * _buttonScale);
      pf::drawImage(_image, px, py, 0);
      break;
    case ANIM_BUTTON: {
      pf::setScale(_scale, _scale);
      // Schema frames count from 1 and picture frames from 0, so schema frame 3 draws frame 2.
      // Numbers beyond the strip draw nothing.
      if (aktFrame < _animData->frames[aktAnim]) {
        const int frame = _animData->frameN[aktAnim][aktFrame] - 1;
        if (_image && frame >= 0 && frame < _image->frames()) pf::drawImage(_image, px, py, frame);
      }
      break;
    }
    case BLEND_BUTTON:
      pf::setScale(_scale, _scale);
      pf::drawImage(_image, px, py, 0);
      // Multiplied by _alpha so that fading the whole widget also fades the hover picture.
      pf::setAlpha(_alpha * _buttonAlpha);
      pf::drawImage(_image, px, py, 1);
      break;
    case FSTEP_BUTTON: {
      pf::setScale(_scale, _scale);
      int frame;
      // Same states as in updateMe, but taken straight from the flags, so the change shows without
      // a fade.
      if (_over) frame = (_clicked || _holded) ? 2 : 1;
      else frame = _a ? 0 : 3;
      pf::drawImage(_image, px, py, frame);
      break;
    }
    case FSTEP_BLEND_BUTTON:
      pf::setScale(_scale, _scale);
      pf::setAlpha(_alpha * _oldAlpha);
      pf::drawImage(_image, px, py, static_cast<int>(_old4StepB));
      pf::setAlpha(_alpha * _newAlpha);
      pf::drawImage(_image, px, py, static_cast<int>(_new4StepB));
      break;
    case TEXT_BUTTON:
    case TEXT_SPEC_BUTTON1: {
      const bool special = _typ == TEXT_SPEC_BUTTON1;
      const float s = _buttonScale * _scale;
      pf::setImageFont(_font);
      const int cw = static_cast<int>(pf::textWidth(_txt)), ch = static_cast<int>(pf::textHeight(_txt));
      // Half the caption is scaled too, so it grows around its centre, and the result is cut to
      // whole pixels: px 100, cw 51 and s 1.1 give 100 - 27.5 and then 72.
      const float tx = static_cast<float>(static_cast<int>(px - static_cast<float>(cw / 2) * s));
      const float ty = static_cast<float>(static_cast<int>(py - static_cast<float>(ch / 2) * s));
      pf::setScale(s, s);
      if (outLine) {
        pf::setColor(outLine->r, outLine->g, outLine->b);
        _drawCaption(tx - 1, ty - 1, special);
        _drawCaption(tx + 1, ty - 1, special);
        _drawCaption(tx - 1, ty + 1, special);
        _drawCaption(tx + 1, ty + 1, special);
      }
      // The outline pass has changed the colour, so the caption's own has to be set again.
      if (rgb) pf::setColor(rgb->r, rgb->g, rgb->b);
      else pf::setColor(255, 255, 255);
      _drawCaption(tx, ty, special);
      break;
    }
    default:
      break;
  }
}

TButtonPtr createSimpleButton(const std::string& id, const pf::ImagePtr& picture, int x, int y, int visible,
                              int active) {
  auto b = newButton(id, SIMPLE_BUTTON, x, y, visible, active);
  b->_image = picture;
  b->frames = 1;
  b->countDims();
  b->dim->w = static_cast<float>(pf::imageWidth(picture));
  b->dim->h = static_cast<float>(pf::imageHeight(picture));
  return b;
}

TButtonPtr createSimpleButton(const std::string& id, const std::string& path, int x, int y, int visible, int active) {
  auto picture = loadImageChecked(path, pf::IMG_MASKED | pf::IMG_FILTERED | pf::IMG_MIPMAPPED);
  // The handle must be centred before the overload below calls countDims, which reads it for the
  // corners.
  pf::midHandle(picture);
  return createSimpleButton(id, picture, x, y, visible, active);
}

TButtonPtr createAnimButton(const std::string& id, const std::string& path, int x, int y, const std::string& schema,
                            int dir, int visible, int active) {
  auto b = newButton(id, ANIM_BUTTON, x, y, visible, active);
  if (pf::trimText(schema).empty()) showError("Nieprawidlowy schemat :" + schema);
  else b->interpretujSchemat(schema, dir);
  // Set here as well, because an empty schema never reaches interpretujSchemat. In that case
  // frames is 0 and loadStrip treats the picture as a single frame.
  b->_dir = dir;
  int fw = 0, fh = 0;
  b->_image = loadStrip(path, b->frames, dir == 1, fw, fh);
  centreDims(*b, fw, fh);
  return b;
}

TButtonPtr createBlendButton(const std::string& id, const std::string& path, int x, int y, int dir, int visible,
                             int active) {
  auto b = stripButton(id, BLEND_BUTTON, path, x, y, 2, dir, visible, active);
  // The class default is 1, which would show the hover picture at the start.
  b->_buttonAlpha = 0;
  return b;
}

TButtonPtr createFStepButton(const std::string& id, const std::string& path, int x, int y, int dir, int visible,
                             int active) {
  auto b = stripButton(id, FSTEP_BUTTON, path, x, y, 4, dir, visible, active);
  b->_buttonAlpha = 0;
  return b;
}

TButtonPtr createFStepBlendButton(const std::string& id, const std::string& path, int x, int y, int dir,
                                  int visible, int active) {
  auto b = stripButton(id, FSTEP_BLEND_BUTTON, path, x, y, 4, dir, visible, active);
  b->_buttonAlpha = 0;
  // The lower layer stays at full alpha, while the class default of 0 would hide it. Both states
  // start at 0, so a button created inactive fades to frame 3 from its first update.
  b->_oldAlpha = 1;
  b->_newAlpha = 1;
  b->_old4StepB = 0;
  b->_new4StepB = 0;
  return b;
}

TButtonPtr createTextButton(const std::string& id, const std::string& caption, const pf::FontPtr& font, int x, int y,
                            const TRGBPtr& colour, const TRGBPtr& outline, int visible, int active) {
  auto b = newButton(id, TEXT_BUTTON, x, y, visible, active);
  b->_txt = caption;
  b->_font = font;
  b->rgb = colour ? colour : createRGB(255, 255, 255);
  b->outLine = outline;
  b->countDims();
  return b;
}

TButtonPtr createTextSpecButton(const std::string& id, const std::string& caption, const pf::FontPtr& font, int x,
                                int y, const TRGBPtr& colour, const TRGBPtr& outline, int visible, int active) {
  auto b = createTextButton(id, caption, font, x, y, colour, outline, visible, active);
  // Changed only after the text button is complete; countDims2 then replaces the corners and size
  // that countDims had set.
  b->_typ = TEXT_SPEC_BUTTON1;
  b->_chrN = 0;
  pf::setImageFont(font);
  pf::setScale(1, 1);
  b->_textWidth = pf::textWidth("O");
  b->_textHeight = pf::textHeight("O");
  b->_textScale.assign(std::max<size_t>(200, pf::utf8Length(caption)), 1.0f);
  b->countDims2();
  return b;
}

TButtonPtr TButton::CreateFromList(const std::string& name, const TEntryList& pairs, TGui* gui) {
  const std::string base = gui ? gui->baseDir() : "";
  int x = 0, y = 0, visible = 1, active = 1, dir = 0;
  TRGBPtr colour = createRGB(255, 255, 255), outline = createRGB(255, 255, 255);
  std::string caption, schema, gfx, typ = "SIMPLE_BUTTON";
  pf::FontPtr font;
  // All pairs are gathered before anything is built, so their order does not matter and a repeated
  // key takes its last value. Keys ignore case, but values such as NONE, H and the button type
  // must match exactly. Unknown keys are passed over.
  for (const auto& p : pairs) {
    const std::string key = pf::upperCase(p->_typ);
    const std::string& v = p->_value;
    if (key == "POSITION") {
      guiPosition(key, v, x, y);
    } else if (key == "RGB") {
      colour = guiColour(key, v);
    } else if (key == "OUTLINE") {
      outline = v == "NONE" ? nullptr : guiColour(key, v);
    } else if (key == "TXT") {
      caption = guiText(v, base);
    } else if (key == "FONT") {
      font = lookupGuiFont(v, gui);
    } else if (key == "SCHEMAT") {
      schema = v;
    } else if (key == "VISIBLE") {
      visible = guiFlag(v);
    } else if (key == "ACTIVE") {
      active = guiFlag(v);
    } else if (key == "GFX") {
      gfx = guiPath(base, v);
    } else if (key == "DIR") {
      dir = v == "H" ? 0 : 1;
    } else if (key == "TYP") {
      typ = v;
    }
  }
  TButtonPtr b;
  if (typ == "ANIM_BUTTON") b = createAnimButton(name, gfx, x, y, schema, dir, visible, active);
  else if (typ == "SIMPLE_BUTTON") b = createSimpleButton(name, gfx, x, y, visible, active);
  else if (typ == "FSTEP_BUTTON") b = createFStepButton(name, gfx, x, y, 0, visible, active);
  else if (typ == "FSTEP_BLEND_BUTTON") b = createFStepBlendButton(name, gfx, x, y, 0, visible, active);
  else if (typ == "TEXT_BUTTON") b = createTextButton(name, caption, font, x, y, colour, outline, visible, active);
  else if (typ == "TEXT_SPEC_BUTTON1")
    b = createTextSpecButton(name, caption, font, x, y, colour, outline, visible, active);
  else if (typ == "BLEND_BUTTON") b = createBlendButton(name, gfx, x, y, dir, visible, active);
  else {
    showError("Unknown button type : '" + typ + "' !");
    return nullptr;
  }
  // Text buttons already got these from their create function, which also falls back to white when
  // the colour is null.
  if (b->_typ != TEXT_BUTTON && b->_typ != TEXT_SPEC_BUTTON1) {
    b->rgb = colour;
    b->_txt = caption;
    b->_font = font;
  }
  return b;
}
