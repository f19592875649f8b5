/*
 * Writes a sheet as SVG text, appending each piece to one string that NetSvg hands over at the
 * end. Numbers pass through the double operator, which shortens them, and free text through
 * Escaped. Groups are painted in the order written, so tabs cover the hatch, while folds, cuts and
 * numbers lie over both.
 */
#include "net/NetSvg.h"

#include <array>
#include <span>

#include "net/Thousandths.h"

namespace {

// The picture's colours.
constexpr std::string_view Blue = "#0000ff";
constexpr std::string_view Red = "#ff0000";
constexpr std::string_view TabFill = "#e8e8e8";
// A number's baseline below its centre, as a share of its height.
constexpr double BaselineDrop = 0.35;

// Decimal numbers whatever the locale, to a thousandth of a millimetre.
class TSvgWriter {
 public:
  // Appends the text as it stands, markup included, so a title or a label's text goes through
  // Escaped instead.
  TSvgWriter &operator<<(std::string_view text) {
    FText += text;
    return *this;
  }
  TSvgWriter &operator<<(double value) {
    const std::string written = Thousandths(value);
    // The view points into `written`, which must live until the digits are appended.
    std::string_view digits = written;
    // 12.500 as 12.5, 3.000 as 3, -0.000 as 0
    while (digits.ends_with('0')) digits.remove_suffix(1);
    // Zeros go before the point, and the point before the sign test: -0.000 becomes -0., then -0,
    // then 0. The point also stops the stripping, so that 10.000 keeps the zero of its 10.
    if (digits.ends_with('.')) digits.remove_suffix(1);
    if (digits == "-0") digits = "0";
    FText += digits;
    return *this;
  }
  TSvgWriter &Point(TPlanePoint p) { return *this << p.X << " " << p.Y; }

  void Path(std::span<const TPlanePoint> points, bool closed) {
    *this << "<path d=\"M";
    for (std::size_t i = 0; i < points.size(); ++i)
      Point(points[i]) << (i + 1 < points.size() ? " L" : "");
    *this << (closed ? " Z" : "") << "\"/>\n";
  }
  void Segments(const std::vector<TSheetSegment> &segments) {
    for (const TSheetSegment &s : segments) Path(std::array{s.Start, s.End}, false);
  }
  // Starts a group; the caller adds its attributes and ends the tag.
  TSvgWriter &Open(std::string_view name) {
    // The tag is left without its closing bracket, so the caller's text must supply it before any
    // content.
    return *this << "<g id=\"" << name << "\" class=\"" << name << "\"";
  }
  void Close() { *this << "</g>\n"; }

  // Text between tags, its markup characters escaped.
  void Escaped(std::string_view text) {
    // Quotes pass unchanged, which suits text between tags but not attribute values.
    for (char c : text) {
      switch (c) {
        case '&':
          FText += "&amp;";
          break;
        case '<':
          FText += "&lt;";
          break;
        case '>':
          FText += "&gt;";
          break;
        default:
          FText += c;
      }
    }
  }

  // Moves the text out, so it comes last, after every group is closed.
  std::string Take() { return std::move(FText); }

 private:
  std::string FText;
};

}  // namespace

std::string NetSvg(const TSheet &sheet, std::string_view title) {
  TSvgWriter svg;
  svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.2\" baseProfile=\"tiny\" width=\""
      << sheet.Width << "mm\" height=\"" << sheet.Height << "mm\" viewBox=\"0 0 " << sheet.Width
      << " " << sheet.Height << "\">\n<title>";
  svg.Escaped(title);
  svg << "</title>\n<rect id=\"paper\" width=\"" << sheet.Width << "\" height=\"" << sheet.Height
      << "\" fill=\"#ffffff\"/>\n";

  svg.Open("face") << " fill=\"none\" stroke=\"none\">\n";
  for (const TSheetFace &face : sheet.Faces) svg.Path(face.Corners, true);
  svg.Close();
  svg.Open("hatch") << " fill=\"none\" stroke=\"" << Red << "\" stroke-width=\"" << HatchWidth
                    << "\">\n";
  svg.Segments(sheet.Hatch);
  svg.Close();
  svg.Open("tab") << " stroke=\"none\" fill=\"" << TabFill << "\">\n";
  for (const std::vector<TPlanePoint> &tab : sheet.Tabs) svg.Path(tab, true);
  svg.Close();
  svg.Open("fold") << " fill=\"none\" stroke=\"" << Blue << "\" stroke-width=\"" << FoldWidth
                   << "\" stroke-dasharray=\"" << FoldDash << " " << FoldGap << "\">\n";
  svg.Segments(sheet.Folds);
  svg.Close();
  svg.Open("cut") << " fill=\"none\" stroke=\"" << Blue << "\" stroke-width=\"" << CutWidth
                  << "\" stroke-linejoin=\"round\">\n";
  for (const std::vector<TPlanePoint> &loop : sheet.Cuts) svg.Path(loop, true);
  svg.Close();
  svg.Open("label") << " fill=\"" << Blue << "\" font-family=\"sans-serif\" font-size=\""
                    << sheet.LabelSize << "\" text-anchor=\"middle\">\n";
  for (const TSheetLabel &label : sheet.Labels) {
    svg << "<text transform=\"translate(";
    // The rotation acts about the label's centre because the text is drawn at the origin and then
    // moved there. The drop in y belongs to the turned frame, so it stays across the baseline at
    // any turn; at a size of 10 it is 3.5.
    svg.Point(label.Centre) << ") rotate(" << label.Turn << ")\" x=\"0\" y=\""
                            << BaselineDrop * sheet.LabelSize << "\">";
    svg.Escaped(label.Text);
    svg << "</text>\n";
  }
  svg.Close();
  svg << "</svg>\n";
  return svg.Take();
}
