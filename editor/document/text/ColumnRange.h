#pragma once

// A run of display columns; last is the column just after the run.
struct ColumnRange {
  int first = 0;
  int last = 0;

  bool operator==(const ColumnRange&) const = default;
};
