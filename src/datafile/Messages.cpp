/*
 * Puts errors in message boxes; after a failed image load the caller still gets the null pointer
 * and must test it.
 */
#include "datafile/Messages.h"

#include "platform/Shell.h"

void showError(const std::string& text) { pf::messageBox(" >> BLAD! << : " + text); }

pf::ImagePtr loadImageChecked(const std::string& path, int flags) {
  auto image = pf::loadImage(path, flags);
  if (!image) pf::messageBox("Couldn't load image file: " + path + " - program will probably crash!");
  return image;
}
