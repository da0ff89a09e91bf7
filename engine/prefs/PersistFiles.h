#pragma once
// Called after every change the store commits. On the desktop the file system keeps what was
// written. In the browser the files live in memory and persist only once copied to the page's
// IndexedDB: this asks the page to copy them now (it coalesces overlapping requests), so a tab
// closed after a save keeps it.
namespace tl {

void PersistFileChanges();

}  // namespace tl
