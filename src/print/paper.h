#pragma once
// Paper and orientation of a printed page.
enum class PaperSize { A3, A4 };
enum class Orientation { Portrait, Landscape };

inline const char* PaperName(PaperSize p) { return p == PaperSize::A3 ? "A3" : "A4"; }
inline const char* OrientationName(Orientation o) {
  return o == Orientation::Landscape ? "landscape" : "portrait";
}
