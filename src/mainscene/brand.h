/*
 * Names the maker and the partner as compile-time strings.
 */
#pragma once

namespace orvanta::brand {

inline constexpr char kMaker[] = "Orvanta";
inline constexpr char kPartner[] = "Melqui";

}  // namespace orvanta::brand
