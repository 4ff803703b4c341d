// Stateless helpers shared across the game: number lists in the texts of table cells, colour tags removed from
// texts, segment crossings, random picks without repetition, the joystick's hexagon test and a few conversions of
// dates. The parsers throw engine errors for malformed text.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "foundation/tables/table_date_time.h"

namespace game {

class VoskAlgo {
 public:
  /// Every run of decimal digits, in order; any other character ends a run, so signs and points are dropped:
  /// "W012|3,40" gives 12, 3, 40 and "-5" gives 5. No digits give an empty list.
  static std::vector<int> GetNumListFromString(std::string_view str);
  /// The pieces between '|', each a number.
  static std::vector<float> GetFloatListFromString(std::string_view str);
  /// Deletes colour tags with the colour in single quotes and every closing tag; `isTextPro` also deletes the
  /// unquoted opening form. The colour must be six word characters.
  static std::string RemoveRichTextColor(std::string_view sourceText, bool isTextPro);
  /// Where two segments cross in the x-y plane, with z 0; zero when they do not. The ends count as on the segment.
  static engine::Vec3 CalculateCrossPoint(engine::Vec3 lineAStart, engine::Vec3 lineAEnd, engine::Vec3 lineBStart,
                                          engine::Vec3 lineBEnd);
  /// `count` distinct numbers of minValue..maxValue, both included, in draw order, from the game's random stream.
  /// `type` 0 is the only kind there is. `count` must not exceed the numbers in the range.
  static std::vector<int> GetRandom(int minValue, int maxValue, int count, int type);
  /// Inside a hexagon with corners up and down and circumradius `sideLength`. The constants are 0.866 and 1.732,
  /// not the square roots they stand for.
  static bool HitHex(engine::Vec2 point, engine::Vec2 cellPoint, float sideLength);

  // Nothing in the game calls these.

  /// Every digit of the text as one number: "a1b2" gives 12.
  static int GetNumFromString(std::string_view str);
  /// The digit runs of `GetNumListFromString`, as texts.
  static std::vector<std::string> GetStringListFromString(std::string_view str);
  /// "1,5|2,7" gives {1: 5, 2: 7}; a repeated key throws.
  static std::map<int, int> ParseTableArray(std::string_view str);
  /// The text with the character at `num` replaced.
  static std::string ReplaceString(std::string_view s, int num, char repla);
  /// Milliseconds since 1970-01-01 of a moment; 1990-01-01 when none is given.
  static std::int64_t DateToTicks(const TableDateTime* time = nullptr);
  /// `timest` milliseconds after 1970-01-01 on the local calendar, formatted with "yyyy", "MM", "dd", "HH", "mm"
  /// and "ss"; other characters are kept.
  static std::string TimestampToDateString(std::int64_t timest, std::string_view format);
  /// Whether `later` lies at least ten minutes after `earlier`, both in milliseconds.
  static bool TimeSpansDistance(std::int64_t earlier, std::int64_t later);
  /// Whether a moment, in milliseconds, falls on today's local date.
  static bool IsInToday(std::int64_t ms);
  /// Between the two x values and the two y values, both included.
  static bool IsInsideLine(engine::Vec2 start, engine::Vec2 end, float x, float y);
  /// The angle in degrees of the vector from `to` to `from`, in -180..180, anticlockwise from +x.
  static float GetAngleFormTwoPoint(engine::Vec2 from, engine::Vec2 to);
};

}  // namespace game
