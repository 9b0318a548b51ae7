#include "cli/census_report.h"

#include <algorithm>
#include <string>
#include <vector>

#include "cli/json_text.h"
#include "editing/improvement_rows.h"

namespace tilewright::cli {
namespace {

constexpr std::string_view kOtherTerrain = "Other value";

struct CensusLine {
  std::string Label;
  std::vector<std::size_t> Counts;  // one per map
};

std::vector<std::string> TerrainTexts() {
  std::vector<std::string> texts = ImproveRowTexts(1);
  texts.resize(kTerrainRows);
  return texts;
}

// The improvements the window offers for a file of this many maps.
std::vector<std::string> ImprovementTexts(const FileCensus& census) {
  return ApplyRowTexts(static_cast<std::int16_t>(census.Maps.size()));
}

std::vector<CensusLine> TerrainLines(const FileCensus& census) {
  std::vector<CensusLine> lines;
  const std::vector<std::string> texts = TerrainTexts();
  for (std::size_t row = 0; row < texts.size(); ++row) {
    CensusLine& line = lines.emplace_back(CensusLine{texts[row], {}});
    for (const MapCensus& map : census.Maps) line.Counts.push_back(map.Terrain[row]);
  }
  CensusLine& other = lines.emplace_back(CensusLine{std::string(kOtherTerrain), {}});
  for (const MapCensus& map : census.Maps) other.Counts.push_back(map.OtherTerrain);
  return lines;
}

std::vector<CensusLine> HoldingLines(const FileCensus& census) {
  std::vector<CensusLine> lines;
  const std::vector<std::string> texts = ImprovementTexts(census);
  for (std::size_t row = 0; row < texts.size(); ++row) {
    CensusLine& line = lines.emplace_back(CensusLine{texts[row], {}});
    for (const MapCensus& map : census.Maps) line.Counts.push_back(map.Holding[row]);
  }
  return lines;
}

std::string Padded(std::string text, std::size_t width, bool right) {
  if (text.size() >= width) return text;
  const std::string fill(width - text.size(), ' ');
  return right ? fill + text : text + fill;
}

std::string MapsTitle(std::size_t maps, std::size_t tiles) {
  std::string title = std::to_string(maps) + (maps == 1 ? " map of " : " maps of ") + std::to_string(tiles);
  title += tiles == 1 ? " tile" : " tiles";
  if (maps > 1) title += " each";
  return title;
}

void WriteCounts(std::ostream& out, const std::vector<std::string>& texts, const auto& counts) {
  out << '{';
  for (std::size_t row = 0; row < texts.size(); ++row) {
    if (row > 0) out << ", ";
    out << JsonString(texts[row]) << ": " << counts[row];
  }
  out << '}';
}

}  // namespace

void WriteCensusText(std::ostream& out, std::string_view shown, const FileCensus& census) {
  const std::vector<CensusLine> terrain = TerrainLines(census);
  const std::vector<CensusLine> holding = HoldingLines(census);
  constexpr std::string_view kIndent = "  ";
  constexpr std::string_view kGap = "  ";

  std::size_t labelWidth = 0;
  for (const auto* lines : {&terrain, &holding}) {
    for (const CensusLine& line : *lines) labelWidth = std::max(labelWidth, kIndent.size() + line.Label.size());
  }
  std::vector<std::string> headings;
  std::vector<std::size_t> widths;
  for (std::size_t map = 0; map < census.Maps.size(); ++map) {
    headings.push_back("Map " + std::to_string(map + 1));
    std::size_t width = headings.back().size();
    for (const auto* lines : {&terrain, &holding}) {
      for (const CensusLine& line : *lines) width = std::max(width, std::to_string(line.Counts[map]).size());
    }
    widths.push_back(width);
  }

  out << shown << ": version " << census.Version << ", " << MapsTitle(census.Maps.size(), census.TilesPerMap)
      << '\n';
  out << std::string(labelWidth, ' ');
  for (std::size_t map = 0; map < headings.size(); ++map) out << kGap << Padded(headings[map], widths[map], true);
  out << '\n';
  const auto writeSection = [&](std::string_view title, const std::vector<CensusLine>& lines) {
    out << title << '\n';
    for (const CensusLine& line : lines) {
      out << Padded(std::string(kIndent) + line.Label, labelWidth, false);
      for (std::size_t map = 0; map < line.Counts.size(); ++map) {
        out << kGap << Padded(std::to_string(line.Counts[map]), widths[map], true);
      }
      out << '\n';
    }
  };
  writeSection("Tiles by terrain", terrain);
  writeSection("Tiles holding", holding);
}

void WriteCensusJson(std::ostream& out, std::string_view name, const FileCensus& census) {
  const std::vector<std::string> terrains = TerrainTexts();
  const std::vector<std::string> improvements = ImprovementTexts(census);
  out << "  {\n"
      << "    \"file\": " << JsonFileName(name) << ",\n"
      << "    \"version\": " << census.Version << ",\n"
      << "    \"mapCount\": " << census.Maps.size() << ",\n"
      << "    \"tilesPerMap\": " << census.TilesPerMap << ",\n"
      << "    \"maps\": [";
  for (std::size_t map = 0; map < census.Maps.size(); ++map) {
    const MapCensus& counts = census.Maps[map];
    out << (map == 0 ? "\n" : ",\n") << "      {\n"
        << "        \"map\": " << map + 1 << ",\n"
        << "        \"terrain\": ";
    WriteCounts(out, terrains, counts.Terrain);
    out << ",\n        \"otherTerrain\": " << counts.OtherTerrain << ",\n"
        << "        \"holding\": ";
    WriteCounts(out, improvements, counts.Holding);
    out << "\n      }";
  }
  out << "\n    ]\n  }";
}

void WriteRefusalJson(std::ostream& out, std::string_view name, std::string_view message) {
  out << "  {\n"
      << "    \"file\": " << JsonFileName(name) << ",\n"
      << "    \"error\": " << JsonString(message) << "\n"
      << "  }";
}

}  // namespace tilewright::cli
