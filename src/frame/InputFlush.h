#pragma once
// Forgets the key hits, typed characters and mouse clicks still pending. A screen that closes
// calls it, so that the click or key that closed it does not also act on the screen it returns
// to (which may go on with the very frame that opened it).
void flushInput();
// The clicks only, in the platform and in the mouse object, which keeps this frame's clicks too.
void flushMouseInput();
