#pragma once
// 2D drawing. One global drawing state; images keep their pixels on the CPU (pixel tests, grabs,
// loading before the screen exists) and reach the renderer on first use.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pf {

// Image flags.
enum ImageFlag : int {
  IMG_MASKED = 1,     // the mask colour (black) becomes transparent
  IMG_FILTERED = 2,   // smooth scaling
  IMG_MIPMAPPED = 4,  // taken as filtered
};
// The drawing layer's default flags.
constexpr int IMG_DEFAULT = IMG_FILTERED;

enum BlendMode : int { BLEND_MASK = 1, BLEND_SOLID = 2, BLEND_ALPHA = 3, BLEND_LIGHT = 4 };

struct Texture;      // renderer side, owned by the backend
struct ImageSource;  // the file a loaded picture can be decoded from again

class Image {
 public:
  Image(int width, int height, int frames = 1);
  ~Image();
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;

  // Size of one frame.
  int width() const { return frameW; }
  int height() const { return frameH; }
  int frames() const { return frameCount; }
  float handleX = 0, handleY = 0;
  int flags = IMG_DEFAULT;

  // Frames stacked top to bottom in one RGBA buffer (straight alpha, 4 bytes per pixel). A
  // picture loaded from a file holds them only while they are needed (the drawing surface keeps
  // its own copy), so its pixels are read through framePixels or alphaAt, which decode them
  // again and keep them from then on; this field may be empty.
  std::vector<uint8_t> pixels;
  uint8_t* framePixels(int frame);
  const uint8_t* framePixels(int frame) const;
  // Alpha of a pixel of a frame; 0 outside.
  int alphaAt(int frame, int x, int y) const;
  // Call after changing pixels so the renderer's copy is refreshed.
  void changed();

  std::unique_ptr<Texture> texture;  // backend cache
  int textureGeneration = -1;
  // The file's bytes while they still describe the pixels (none for pictures made in code).
  std::shared_ptr<const ImageSource> source;
  bool pixelsKept = false;  // something read the pixels themselves: they stay

 private:
  int frameW, frameH, frameCount;
};
using ImagePtr = std::shared_ptr<Image>;

// Loading (PNG through libpng, JPEG through libjpeg); nullptr when the file cannot be read.
// Works before a screen is open.
ImagePtr loadImage(const std::string& path, int flags = IMG_DEFAULT);
// An animation strip: cells of cellW x cellH taken row by row from the picture, starting at cell
// `first`, `count` cells.
ImagePtr loadAnimImage(const std::string& path, int cellW, int cellH, int first, int count,
                       int flags = IMG_DEFAULT);
ImagePtr createImage(int width, int height, int frames = 1, int flags = IMG_DEFAULT);
bool savePng(const Image& image, const std::string& path, int frame = 0);

void midHandle(const ImagePtr& image);
void setImageHandle(const ImagePtr& image, float x, float y);
int imageWidth(const ImagePtr& image);   // 0 for none
int imageHeight(const ImagePtr& image);  // 0 for none

// Drawing state.
void setColor(int r, int g, int b);
void getColor(int& r, int& g, int& b);
void setAlpha(float alpha);
float getAlpha();
void setBlend(int mode);
int getBlend();
void setRotation(float degrees);  // clockwise on screen, y grows downward
float getRotation();
void setScale(float sx, float sy);  // negative mirrors
void getScale(float& sx, float& sy);
void setOrigin(float x, float y);
void getOrigin(float& x, float& y);
void setViewport(int x, int y, int w, int h);
void getViewport(int& x, int& y, int& w, int& h);
void setClsColor(int r, int g, int b);
// Colour white, alpha 1, alpha blending, rotation 0, scale 1.
void resetDrawState();

// Drawing; every call accepts a none image and does nothing. Images are placed by their handle,
// scaled and rotated around it, tinted by the colour, faded by the alpha.
void drawImage(const ImagePtr& image, float x, float y, int frame = 0);
// Draws the part (sx, sy, sw, sh) of a frame into the rectangle (x, y, w, h), no handle.
void drawSubImageRect(const ImagePtr& image, float x, float y, float w, float h, float sx, float sy,
                      float sw, float sh, int frame = 0);
// Rectangles and ovals are scaled but not rotated.
void drawRect(float x, float y, float w, float h);
void drawOval(float x, float y, float w, float h);
void drawLine(float x1, float y1, float x2, float y2);

// Pixel tests: an image as drawn at (x, y) with rotation and scale, the way drawImage places it.
// A pixel counts when its alpha is at least 128.
bool imagePointHit(const ImagePtr& image, int frame, float x, float y, float rot, float sx, float sy,
                   float px, float py);
bool imagesOverlap(const ImagePtr& a, int frameA, float ax, float ay, float rotA, float sxA, float syA,
                   const ImagePtr& b, int frameB, float bx, float by, float rotB, float sxB, float syB);

// Screen. openGraphics opens a window (depth 0) or full screen (depth > 0, the desktop's own mode
// with the picture scaled to fit); it reports whether the mode opened. Images and fonts stay valid
// across mode changes.
bool openGraphics(int width, int height, int depth, int hertz);
bool graphicsOpen();
int graphicsWidth();
int graphicsHeight();
bool isFullScreen();
int desktopWidth();
int desktopHeight();
// The logical size that drawing and the mouse use; the picture is scaled from it to the mode.
void setVirtualResolution(float width, float height);
float virtualWidth();
float virtualHeight();
// Clears the drawing surface (inside the viewport) in the clear colour.
void cls();
// Presents the frame. Window: waits for the next tick of a 60 Hz timer; full screen: the vertical
// blank (and the timer). `vsync` true: always the vertical blank.
void flip(bool vsync = false);
// The last presented frame, in logical pixels.
ImagePtr grabLastFrame();
// A rectangle of the picture being drawn.
ImagePtr grabImage(int x, int y, int w, int h);

}  // namespace pf
