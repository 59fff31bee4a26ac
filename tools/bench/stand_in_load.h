#pragma once

namespace orvanta {

/// Times the stand-in server's answers with a year's records of a clinic's patients, alone and beside two tablets that
/// hand in their backlogs, and prints a table.
void MeasureStandIn();

}  // namespace orvanta
