// The design on a printed page: its printed size and place in printer pixels, the
// conversions of the print dialog's units, "Fit to Page", and the strips that print
// it at the printer's resolution, each flattened over the background.
//
// Results in output/: a bool is true on success.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class LxScene;
class SImage;

class PrintLayout {
 public:
  // The units of the print dialog in its list's order (no file holds them).
  enum class Unit { kInches = 0, kCm = 1, kPixels = 2 };

  int w = 0, h = 0;                   // the design's size in pixels at scale 1
  float lw = 0, lh = 0;               // printed width and height, printer pixels
  float lx = 0, ly = 0;               // left and top on the page, printer pixels
  int hre = 0, vre = 0;               // the printable page, printer pixels
  float dpi = 0, dpcm = 0;            // printer pixels per inch and per centimetre

  // Lays the design out on a page at its own print size (PdfExport::PrintSize), centred;
  // a design larger than the page is fitted to it (FitToPage). False, with nothing
  // laid out, for an empty design or a page without size.
  [[nodiscard]] bool Open(LxScene& scene, int page_w, int page_h, double page_dpi);

  // A field's value in a unit as printer pixels, and printer pixels as the field's
  // text ("%.2f" inches or centimetres, "%d" pixels).
  float ToPixels(double v, Unit u) const;
  std::string Text(float px, Unit u) const;
  // A field's text as a number: its leading decimal number, 0 when there is none or
  // it is not finite.
  static double ReadNumber(const std::string& text);

  // A new width keeps the proportions (the height follows), and the other way round.
  void SetWidth(float px);
  void SetHeight(float px);
  // The largest size that fits the page, centred.
  void FitToPage();
  // Whether the printed size can be printed: both sides positive and finite.
  bool CanPrint() const;
  // The print scale: the mean of the horizontal and vertical factors.
  float Scale() const;

  // What the strips are composed over: the background colour, white when the design
  // is transparent (0x00RRGGBB).
  static uint32_t Background(const LxScene& scene);
  // Strips of about a million pixels: w * h / 1,000,000 rounded, plus one.
  static int StripCount(int w, int h);

  // Receives strip after strip, top-down, at its place on the printable page; false
  // abandons the page.
  using Sink = std::function<bool(const SImage& strip, int x, int y)>;
  // The design as the page receives it, drawn to fill a box of bw x bh pixels (its
  // proportions kept, centred): the part of that box from (ox, oy) at the size of
  // part, which is filled. False when drawing failed or there is nothing to draw.
  [[nodiscard]] bool Preview(LxScene& scene, int bw, int bh, int ox, int oy, SImage& part) const;

  // Draws the design at the print scale in strips, each flattened over the background
  // and handed to sink. False when sink gave up or drawing failed (after its check).
  [[nodiscard]] bool Render(LxScene& scene, const Sink& sink) const;
};
