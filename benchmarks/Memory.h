#pragma once

/// This process's memory, in megabytes of 2^20 bytes.
namespace Memory {

/// What the program and its libraries have allocated and not freed.
double Heap();
double Resident();
double PeakResident();

}  // namespace Memory
