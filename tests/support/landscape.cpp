#include "support/landscape.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace tilewright::testing {
namespace {

enum Terrain : std::uint8_t {
  kDesert, kPlains, kGrassland, kForest, kHills, kMountains, kTundra, kGlacier, kSwamp, kJungle, kOcean
};
constexpr std::uint8_t kUnit = 0x01, kCity = 0x02, kIrrigation = 0x04, kRoad = 0x10, kPollution = 0x80;

// Random numbers from the engine's raw output only, so the same seed paints the same world with
// every standard library.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : engine_(seed) {}
  double Unit() { return static_cast<double>(engine_()) / 4294967296.0; }  // [0, 1)
  int Below(int n) { return static_cast<int>(Unit() * n); }

 private:
  std::mt19937 engine_;
};

// Smooth noise: random values on a coarse grid, blended in between, over a few octaves.
class Noise {
 public:
  Noise(int width, int height, int cell, Dice& dice) : cell_(cell), columns_(width / cell + 2), rows_(height / cell + 2) {
    values_.resize(static_cast<std::size_t>(columns_ * rows_));
    for (double& value : values_) value = dice.Unit();
  }
  double At(double x, double y) const {
    const double gx = x / cell_, gy = y / cell_;
    const int x0 = static_cast<int>(gx), y0 = static_cast<int>(gy);
    const double fx = Smooth(gx - x0), fy = Smooth(gy - y0);
    const double top = Value(x0, y0) * (1 - fx) + Value(x0 + 1, y0) * fx;
    const double bottom = Value(x0, y0 + 1) * (1 - fx) + Value(x0 + 1, y0 + 1) * fx;
    return top * (1 - fy) + bottom * fy;
  }

 private:
  static double Smooth(double t) { return t * t * (3 - 2 * t); }
  double Value(int x, int y) const { return values_[static_cast<std::size_t>(y * columns_ + x)]; }

  int cell_, columns_, rows_;
  std::vector<double> values_;
};

// The map in the game's coordinates: x from 0 to 2 x width - 1 across, y down; a tile lies where
// x + y is even, so that its neighbours are (x +- 1, y +- 1) and (x +- 2, y), (x, y +- 2).
struct World {
  int Width, Height;
  std::vector<std::uint8_t> Terrain, Improvements;

  bool Inside(int x, int y) const { return x >= 0 && x < 2 * Width && y >= 0 && y < Height && (x + y) % 2 == 0; }
  std::size_t Tile(int x, int y) const { return static_cast<std::size_t>(y * Width + x / 2); }
};

World Paint(int width, int height, Dice& dice) {
  World world{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height)),
              std::vector<std::uint8_t>(static_cast<std::size_t>(width * height))};
  const int across = 2 * width;
  const Noise large(across, height, 14, dice), medium(across, height, 6, dice), small(across, height, 3, dice);
  const Noise wet(across, height, 8, dice);
  std::vector<double> heights;
  std::vector<double> moistures;
  for (int y = 0; y < height; ++y) {
    for (int x = y % 2; x < across; x += 2) {
      // Land keeps away from the edges, as on the game's own maps.
      const double edge = std::min({x, across - 1 - x, y, height - 1 - y}) / 6.0;
      heights.push_back((0.6 * large.At(x, y) + 0.3 * medium.At(x, y) + 0.1 * small.At(x, y)) * std::min(1.0, edge));
      moistures.push_back(wet.At(x, y) + 0.1 * (dice.Unit() - 0.5));
    }
  }
  // Levels by rank, so that each kind of land covers a share of the world whatever the noise.
  const auto level = [](std::vector<double> values, int percent) {
    std::sort(values.begin(), values.end());
    return values[values.size() * static_cast<std::size_t>(percent) / 100];
  };
  const double sea = level(heights, 64);  // about a third of the world is land
  const double peaks = level(heights, 97);
  const double hills = level(heights, 93);
  std::vector<double> wetness;
  for (int percent = 0; percent <= 100; percent += 5) wetness.push_back(level(moistures, std::min(percent, 99)));
  // The share of the world drier than this tile, from 0 to 1.
  const auto dryness = [&](double moisture) {
    return static_cast<double>(std::lower_bound(wetness.begin(), wetness.end(), moisture) - wetness.begin()) / 20.0;
  };

  std::size_t at = 0;
  for (int y = 0; y < height; ++y) {
    const double latitude = std::abs(2.0 * y / (height - 1) - 1.0);  // 0 at the equator, 1 at the poles
    for (int x = y % 2; x < across; x += 2, ++at) {
      const double h = heights[at];
      const double moisture = dryness(moistures[at]);
      std::uint8_t terrain = kOcean;
      if (latitude > 0.93) {
        terrain = kGlacier;
      } else if (h <= sea) {
        terrain = kOcean;
      } else if (latitude > 0.82) {
        terrain = moisture > 0.8 ? kGlacier : kTundra;
      } else if (h > peaks) {
        terrain = kMountains;
      } else if (h > hills) {
        terrain = kHills;
      } else if (latitude < 0.25) {
        terrain = moisture < 0.15 ? kPlains : moisture < 0.5 ? kGrassland : moisture < 0.6 ? kSwamp : kJungle;
      } else if (latitude < 0.45) {
        terrain = moisture < 0.3 ? kDesert : moisture < 0.55 ? kPlains : moisture < 0.8 ? kGrassland : kForest;
      } else {
        terrain = moisture < 0.08 ? kDesert : moisture < 0.35 ? kPlains : moisture < 0.65 ? kGrassland : kForest;
      }
      world.Terrain[world.Tile(x, y)] = terrain;
    }
  }
  return world;
}

bool Farmable(std::uint8_t terrain) { return terrain == kGrassland || terrain == kPlains || terrain == kDesert; }

// A road from one city towards another, tile by tile, as far as the land goes.
void Road(World& world, int x, int y, int toX, int toY) {
  while (x != toX || y != toY) {
    const int dx = (toX > x) - (toX < x), dy = (toY > y) - (toY < y);
    if (dx != 0 && dy != 0) {
      x += dx;
      y += dy;
    } else if (dx != 0) {
      x += 2 * dx;
    } else {
      y += 2 * dy;
    }
    if (!world.Inside(x, y) || world.Terrain[world.Tile(x, y)] == kOcean) return;
    world.Improvements[world.Tile(x, y)] |= kRoad;
  }
}

struct Place {
  int X, Y;
};

std::vector<Place> Settle(World& world, Dice& dice) {
  std::vector<Place> cities;
  const int wanted = world.Width * world.Height / 90;
  for (int tries = 0; tries < 5000 && static_cast<int>(cities.size()) < wanted; ++tries) {
    const int y = 2 + dice.Below(world.Height - 4);
    const int x = 2 * dice.Below(world.Width) + y % 2;
    if (!world.Inside(x, y) || !Farmable(world.Terrain[world.Tile(x, y)])) continue;
    const bool crowded = std::any_of(cities.begin(), cities.end(), [&](const Place& city) {
      return std::abs(city.X - x) + std::abs(city.Y - y) < 10;
    });
    if (!crowded) cities.push_back({x, y});
  }
  for (const Place& city : cities) {
    // Irrigated land, a unit or two and some pollution around the city.
    for (int dy = -3; dy <= 3; ++dy) {
      for (int dx = -4; dx <= 4; ++dx) {
        const int x = city.X + dx, y = city.Y + dy;
        if (!world.Inside(x, y)) continue;
        std::uint8_t& improvements = world.Improvements[world.Tile(x, y)];
        const std::uint8_t terrain = world.Terrain[world.Tile(x, y)];
        if (Farmable(terrain) && dice.Unit() < 0.45) improvements |= kIrrigation;
        if (terrain != kOcean && dice.Unit() < 0.04) improvements |= kPollution;
        if (dice.Unit() < 0.03) improvements |= kUnit;
      }
    }
    world.Improvements[world.Tile(city.X, city.Y)] |= kCity | kRoad;
  }
  // Each city's road runs to the nearest other city.
  for (const Place& city : cities) {
    const Place* nearest = nullptr;
    int best = 0;
    for (const Place& other : cities) {
      const int distance = std::abs(other.X - city.X) + std::abs(other.Y - city.Y);
      if (&other != &city && (nearest == nullptr || distance < best)) {
        nearest = &other;
        best = distance;
      }
    }
    if (nearest != nullptr) Road(world, city.X, city.Y, nearest->X, nearest->Y);
  }
  return cities;
}

constexpr int kNeighbours[8][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}, {-2, 0}, {2, 0}, {0, -2}, {0, 2}};

// The game's landmass numbers: each continent or island, then each body of water, numbered from 1
// in the order their first tile comes, tiles that touch sharing a number; past 255, 255.
std::vector<std::uint8_t> Landmasses(const World& world) {
  std::vector<std::uint8_t> numbers(world.Terrain.size());
  std::vector<bool> numbered(world.Terrain.size());
  int next = 1;
  for (const bool land : {true, false}) {
    for (int y = 0; y < world.Height; ++y) {
      for (int x = y % 2; x < 2 * world.Width; x += 2) {
        if (numbered[world.Tile(x, y)] || (world.Terrain[world.Tile(x, y)] != kOcean) != land) continue;
        const auto number = static_cast<std::uint8_t>(std::min(next++, 255));
        std::vector<std::pair<int, int>> reached{{x, y}};
        numbered[world.Tile(x, y)] = true;
        while (!reached.empty()) {
          const auto [atX, atY] = reached.back();
          reached.pop_back();
          numbers[world.Tile(atX, atY)] = number;
          for (const auto& [dx, dy] : kNeighbours) {
            const int nx = atX + dx, ny = atY + dy;
            if (!world.Inside(nx, ny) || numbered[world.Tile(nx, ny)]) continue;
            if ((world.Terrain[world.Tile(nx, ny)] != kOcean) != land) continue;
            numbered[world.Tile(nx, ny)] = true;
            reached.emplace_back(nx, ny);
          }
        }
      }
    }
  }
  return numbers;
}

// Rivers: from some hills and mountains, a walk over the land towards the sea.
std::vector<bool> Rivers(const World& world, Dice& dice) {
  std::vector<bool> river(world.Terrain.size());
  for (int y = 0; y < world.Height; ++y) {
    for (int x = y % 2; x < 2 * world.Width; x += 2) {
      const std::uint8_t terrain = world.Terrain[world.Tile(x, y)];
      if ((terrain != kHills && terrain != kMountains) || dice.Unit() > 0.08) continue;
      int atX = x, atY = y;
      for (int step = 0; step < 20 && world.Inside(atX, atY) && world.Terrain[world.Tile(atX, atY)] != kOcean; ++step) {
        river[world.Tile(atX, atY)] = true;
        const auto& [dx, dy] = kNeighbours[dice.Below(8)];
        atX += dx;
        atY += dy;
      }
    }
  }
  return river;
}

// Each city's civilization owns the land around it; the rest of the world no one (15).
std::vector<std::uint8_t> Owners(const World& world, const std::vector<Place>& cities, Dice& dice) {
  std::vector<std::uint8_t> owners(world.Terrain.size(), 15);
  for (const Place& city : cities) {
    const auto civilization = static_cast<std::uint8_t>(dice.Below(8));
    for (int dy = -3; dy <= 3; ++dy) {
      for (int dx = -4; dx <= 4; ++dx) {
        const int x = city.X + dx, y = city.Y + dy;
        if (world.Inside(x, y) && world.Terrain[world.Tile(x, y)] != kOcean && owners[world.Tile(x, y)] == 15) {
          owners[world.Tile(x, y)] = civilization;
        }
      }
    }
    owners[world.Tile(city.X, city.Y)] = civilization;
  }
  return owners;
}

}  // namespace

void PaintLandscape(BuiltSave& save, int mapWidth, std::uint32_t seed) {
  Dice dice(seed);
  const int height = static_cast<int>(save.TileCount) / mapWidth;
  for (std::int64_t map = 0; map < save.MapCount; ++map) {
    World world = Paint(mapWidth, height, dice);
    const std::vector<Place> cities = Settle(world, dice);
    // Dice of their own, so that the terrain and the improvements stay those of the seed.
    Dice facts(seed ^ 0x5eedu ^ static_cast<std::uint32_t>(map));
    const std::vector<std::uint8_t> landmasses = Landmasses(world);
    const std::vector<bool> rivers = Rivers(world, facts);
    const std::vector<std::uint8_t> owners = Owners(world, cities, facts);
    for (std::int64_t tile = 0; tile < save.TileCount; ++tile) {
      const auto g = static_cast<std::size_t>(tile);
      std::uint8_t* const record = save.Bytes.data() + save.TileOffset(map, tile);
      record[0] = static_cast<std::uint8_t>((record[0] & 0x70) | (rivers[g] ? 0x80 : 0) | world.Terrain[g]);
      record[1] = world.Improvements[g];
      record[3] = landmasses[g];
      record[5] = static_cast<std::uint8_t>((owners[g] << 4) | (record[5] & 0x0F));
    }
  }
}

}  // namespace tilewright::testing
