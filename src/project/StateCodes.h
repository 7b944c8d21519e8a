#pragma once

// The state code in front of each ScannedFiles element.
namespace veltrix::StateCode {

inline constexpr char Eligible = '0';     // may be ticked, is not
inline constexpr char Selected = '1';     // ticked: goes into the index
inline constexpr char NotEligible = '2';  // its type or folder is excluded

}  // namespace veltrix::StateCode
