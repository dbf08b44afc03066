// The progress report as a screen reader finds it: its buttons, and a cell for each fact of the grid it paints.
#pragma once

namespace qb {

// Makes the report's accessible interface the one Qt hands out for a CProgressDlg: the
// window's own children, then the grid as a list of the 169 facts in card order (row by
// row), each a list item named by CProgressDlg::FactCellName and placed on its painted cell
// (the list hidden in the "Over time" view), then the chart of that view, named by
// CProgressDlg::ChartSummary and hidden in the others. Runs once; later calls do nothing.
void InstallReportAccessibility();

}  // namespace qb
