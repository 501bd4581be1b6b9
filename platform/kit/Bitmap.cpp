/*
 * Owns one bitmap handle and frees it on replacement or destruction. The three makers hand their
 * new handle to Take, which deletes the old one before storing it; a failed creation hands over
 * null, so the object is then empty.
 */
#include "platform/kit/Bitmap.h"

#include "platform/win/Gui.h"

namespace kit {

Bitmap::~Bitmap() { Take(nullptr); }

void Bitmap::Take(win::HBITMAP bitmap) {
  if (handle_) win::DeleteObject(handle_);
  handle_ = bitmap;
}

bool Bitmap::LoadResource(win::HINSTANCE instance, int id) {
  Take(win::LoadBitmapA(instance, win::MAKEINTRESOURCEA(static_cast<win::WORD>(id))));
  return handle_ != nullptr;
}

bool Bitmap::MakeMonochrome(int width, int height) {
  Take(win::CreateBitmap(width, height, 1, 1, nullptr));
  return handle_ != nullptr;
}

bool Bitmap::MakeCompatible(win::HDC hdc, int width, int height) {
  Take(win::CreateCompatibleBitmap(hdc, width, height));
  return handle_ != nullptr;
}

int Bitmap::Width() const {
  // Without a bitmap, or if the query fails, the size is 0.
  win::BITMAP bm;
  return handle_ && win::GetObjectA(handle_, sizeof bm, &bm) ? bm.bmWidth : 0;
}

int Bitmap::Height() const {
  win::BITMAP bm;
  return handle_ && win::GetObjectA(handle_, sizeof bm, &bm) ? bm.bmHeight : 0;
}

}  // namespace kit
