/*
 * Writes a counted file either as aligned text or as one JSON element. Both forms give, for each
 * map, the tiles by terrain, the tiles holding each improvement and the tiles by owner, followed
 * by each landmass. Labels come from the same row texts the window uses, and the improvement list
 * depends on the file's number of maps. The text form builds every section as label-and-counts
 * lines first, so that it can size the label column and each map's column before printing
 * anything. The JSON form writes straight through with fixed indents.
 */
#include "cli/census_report.h"

#include <algorithm>
#include <string>
#include <vector>

#include "cli/json_text.h"
#include "editing/improvement_rows.h"
#include "messages/request_messages.h"

namespace tilewright::cli {
namespace {

// Label for values that match no listed row; both the terrain and the owner sections use it.
constexpr std::string_view kOtherValue = "Other value";
// An owner of no civilization, as --owner takes it.
constexpr std::string_view kNoOwnerText = "None";
// JSON key of the no-owner count, which follows the keys "0" up to the largest civilization.
constexpr std::string_view kNoOwnerKey = "none";
// Landmasses' lines are wrapped to this width.
constexpr std::size_t kLineWidth = 80;

// One text row: a label and one count per map, in the order of census.Maps.
struct CensusLine {
  std::string Label;
  std::vector<std::size_t> Counts;  // one per map
};

std::vector<std::string> TerrainTexts() {
  // Keeps the first kTerrainRows texts as terrain names, indexed like the Terrain counts.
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
  // Terrain values outside the rows are counted together on a last line.
  CensusLine& other = lines.emplace_back(CensusLine{std::string(kOtherValue), {}});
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

// The owners as --owner names them, then the values that name no civilization.
std::vector<CensusLine> OwnerLines(const FileCensus& census) {
  std::vector<CensusLine> lines;
  // Owners 0 through kLargestCivilization inclusive, one line each, taken from Owners at the same
  // index.
  for (int owner = 0; owner <= kLargestCivilization; ++owner) {
    CensusLine& line = lines.emplace_back(CensusLine{std::to_string(owner), {}});
    for (const MapCensus& map : census.Maps) line.Counts.push_back(map.Owners[static_cast<std::size_t>(owner)]);
  }
  CensusLine& none = lines.emplace_back(CensusLine{std::string(kNoOwnerText), {}});
  for (const MapCensus& map : census.Maps) none.Counts.push_back(map.NoOwner);
  CensusLine& other = lines.emplace_back(CensusLine{std::string(kOtherValue), {}});
  for (const MapCensus& map : census.Maps) other.Counts.push_back(map.OtherOwner);
  return lines;
}

std::string_view LandOrWaterText(LandOrWater kind) {
  switch (kind) {
    case LandOrWater::Land:
      return "land";
    case LandOrWater::Water:
      return "water";
    case LandOrWater::Both:
      break;
  }
  // Both, and any value not named by a case, reads as both.
  return "land and water";
}

// One landmass: "  3: 5 tiles, land and water: Grassland 3, Ocean 2", the terrains it has
// tiles of, wrapped under its number.
void WriteLandmass(std::ostream& out, const LandmassCensus& landmass, const std::vector<std::string>& terrains) {
  std::string line = "  " + std::to_string(landmass.Number) + ": ";
  // The column where a wrapped line continues, just after "  N: ".
  const std::size_t under = line.size();
  line += TilesCount(landmass.Tiles);
  line += ", ";
  line += LandOrWaterText(landmass.Kind());
  line += ':';
  const auto writeItem = [&](std::string_view name, std::size_t tiles, bool last) {
    const std::string count = std::to_string(tiles);
    // The room an item takes: its name, a space, its count, and a comma unless it is last. The
    // space before the item is counted in the check below.
    const std::size_t length = name.size() + 1 + count.size() + (last ? 0 : 1);
    // Wraps only when something already stands past the indent, so an item wider than the width
    // still gets a line of its own. Example: at a line size of 75, adding "Grassland 3," (1 + 12)
    // reaches 88, which is over 80, so the line is written and the next one starts with spaces up
    // to under.
    if (line.size() > under && line.size() + 1 + length > kLineWidth) {
      out << line << '\n';
      line.assign(under, ' ');
    } else {
      line += ' ';
    }
    line += name;
    line += ' ';
    line += count;
    if (!last) line += ',';
  };
  const TerrainCounts& counts = landmass.ByTerrain;
  // lastRow is the last terrain with tiles, so that its item gets no comma; it stays at
  // terrains.size() when no terrain has any.
  std::size_t lastRow = terrains.size();
  for (std::size_t row = 0; row < terrains.size(); ++row) {
    if (counts.Terrain[row] > 0) lastRow = row;
  }
  for (std::size_t row = 0; row < terrains.size(); ++row) {
    // A terrain item counts as last only when no "Other value" item follows it.
    if (counts.Terrain[row] > 0) writeItem(terrains[row], counts.Terrain[row], row == lastRow && counts.OtherTerrain == 0);
  }
  if (counts.OtherTerrain > 0) writeItem(kOtherValue, counts.OtherTerrain, true);
  // Writes the last partial line, or the bare header when the landmass has no terrain counts at
  // all.
  out << line << '\n';
}

std::string Padded(std::string text, std::size_t width, bool right) {
  // Text already at or past the width is returned as it is, so a column widens rather than cutting
  // the text.
  if (text.size() >= width) return text;
  const std::string fill(width - text.size(), ' ');
  return right ? fill + text : text + fill;
}

std::string MapsTitle(std::size_t maps, std::size_t tiles) {
  // Example: (1, 4000) gives "1 map of 4000 tiles", and (2, 1) gives "2 maps of 1 tile each".
  std::string title = std::to_string(maps) + (maps == 1 ? " map of " : " maps of ") + std::to_string(tiles);
  title += tiles == 1 ? " tile" : " tiles";
  if (maps > 1) title += " each";
  return title;
}

// counts must hold at least texts.size() values, since it is indexed by the rows of texts; the
// keys come out in the order of texts.
void WriteCounts(std::ostream& out, const std::vector<std::string>& texts, const auto& counts) {
  out << '{';
  for (std::size_t row = 0; row < texts.size(); ++row) {
    if (row > 0) out << ", ";
    out << JsonString(texts[row]) << ": " << counts[row];
  }
  out << '}';
}

// The tiles of each civilization, then of none: the order of the keys "0" to "7", then "none".
std::vector<std::size_t> OwnerCounts(const MapCensus& census) {
  std::vector<std::size_t> counts(census.Owners.begin(), census.Owners.end());
  counts.push_back(census.NoOwner);
  return counts;
}

}  // namespace

// All three sections are built before writing, because the column widths depend on every count in
// every section.
void WriteCensusText(std::ostream& out, std::string_view shown, const FileCensus& census) {
  const std::vector<CensusLine> terrain = TerrainLines(census);
  const std::vector<CensusLine> holding = HoldingLines(census);
  const std::vector<CensusLine> owners = OwnerLines(census);
  constexpr std::string_view kIndent = "  ";
  constexpr std::string_view kGap = "  ";

  std::size_t labelWidth = 0;
  // The label column is the widest indented label of the three sections together, so all sections
  // line up.
  for (const auto* lines : {&terrain, &holding, &owners}) {
    for (const CensusLine& line : *lines) labelWidth = std::max(labelWidth, kIndent.size() + line.Label.size());
  }
  std::vector<std::string> headings;
  std::vector<std::size_t> widths;
  for (std::size_t map = 0; map < census.Maps.size(); ++map) {
    headings.push_back("Map " + std::to_string(map + 1));
    std::size_t width = headings.back().size();
    // Each map's column is as wide as its heading or its widest count. Example: "Map 1" (5)
    // against 12345 (5) gives 5, while a count of 123456 widens it to 6.
    for (const auto* lines : {&terrain, &holding, &owners}) {
      for (const CensusLine& line : *lines) width = std::max(width, std::to_string(line.Counts[map]).size());
    }
    widths.push_back(width);
  }

  out << shown << ": version " << census.Version << ", " << MapsTitle(census.Maps.size(), census.TilesPerMap)
      << '\n';
  // Blanks over the label column, so that each heading sits above its counts.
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
  writeSection("Tiles by owner", owners);
  const std::vector<std::string> terrainTexts = TerrainTexts();
  // Landmasses follow the table as one block per map, since each map has its own list.
  for (std::size_t map = 0; map < census.Maps.size(); ++map) {
    out << "Landmasses of map " << map + 1 << " (number: tiles, land or water: tiles by terrain)\n";
    for (const LandmassCensus& landmass : census.Maps[map].Landmasses) WriteLandmass(out, landmass, terrainTexts);
  }
}

void WriteCensusJson(std::ostream& out, std::string_view name, const FileCensus& census) {
  const std::vector<std::string> terrains = TerrainTexts();
  const std::vector<std::string> improvements = ImprovementTexts(census);
  std::vector<std::string> ownerKeys;
  // The keys "0" to kLargestCivilization, then "none", in the same order that OwnerCounts gives
  // its values.
  for (int owner = 0; owner <= kLargestCivilization; ++owner) ownerKeys.push_back(std::to_string(owner));
  ownerKeys.emplace_back(kNoOwnerKey);
  out << "  {\n"
      << "    \"file\": " << JsonFileName(name) << ",\n"
      << "    \"version\": " << census.Version << ",\n"
      << "    \"mapCount\": " << census.Maps.size() << ",\n"
      << "    \"tilesPerMap\": " << census.TilesPerMap << ",\n"
      << "    \"maps\": [";
  for (std::size_t map = 0; map < census.Maps.size(); ++map) {
    const MapCensus& counts = census.Maps[map];
    // A comma goes before every element after the first, so the array ends without a trailing
    // comma.
    out << (map == 0 ? "\n" : ",\n") << "      {\n"
        << "        \"map\": " << map + 1 << ",\n"
        << "        \"terrain\": ";
    WriteCounts(out, terrains, counts.Terrain);
    out << ",\n        \"otherTerrain\": " << counts.OtherTerrain << ",\n"
        << "        \"holding\": ";
    WriteCounts(out, improvements, counts.Holding);
    out << ",\n        \"owners\": ";
    WriteCounts(out, ownerKeys, OwnerCounts(counts));
    out << ",\n        \"otherOwner\": " << counts.OtherOwner << ",\n"
        << "        \"landmasses\": [";
    for (std::size_t at = 0; at < counts.Landmasses.size(); ++at) {
      const LandmassCensus& landmass = counts.Landmasses[at];
      out << (at == 0 ? "\n" : ",\n") << "          {\"landmass\": " << landmass.Number
          << ", \"tiles\": " << landmass.Tiles << ", \"landOrWater\": "
          << JsonString(LandOrWaterText(landmass.Kind())) << ", \"terrain\": ";
      WriteCounts(out, terrains, landmass.ByTerrain.Terrain);
      out << ", \"otherTerrain\": " << landmass.ByTerrain.OtherTerrain << "}";
    }
    // An empty landmass list closes on the same line as its "[".
    out << (counts.Landmasses.empty() ? "]" : "\n        ]") << "\n      }";
  }
  out << "\n    ]\n  }";
}

// Uses the same indent and "file" key as WriteCensusJson, so refusals and censuses sit alike in
// the top-level array.
void WriteRefusalJson(std::ostream& out, std::string_view name, std::string_view message) {
  out << "  {\n"
      << "    \"file\": " << JsonFileName(name) << ",\n"
      << "    \"error\": " << JsonString(message) << "\n"
      << "  }";
}

}  // namespace tilewright::cli
