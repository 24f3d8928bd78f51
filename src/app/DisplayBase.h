#pragma once
// The display base (decimal or hexadecimal) and the refresh of the sheet in front.

namespace vyn {

class TForm_VYNConfigure;

void SelectDecimalDisplay(TForm_VYNConfigure& form);
void SelectHexDisplay(TForm_VYNConfigure& form);

// Shows the values of the sheet in front again, in the current base: the same
// routine that runs when that sheet comes to the front.
void RefreshForDisplayBase(TForm_VYNConfigure& form);

// The routine a sheet runs when it comes to the front (none for most sheets).
void RunSheetShowRoutine(TForm_VYNConfigure& form, int page);

}  // namespace vyn
