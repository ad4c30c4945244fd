// The process-wide objects of the UI library in construction order; the
// process destroys them in reverse. DOVO_LIBRARY_OBJECT(type, variable)
// constructs one; DOVO_LIBRARY_EXIT_CLEANUP(name, function) registers an
// exit-time clean-up that has no object of its own, so it runs before the
// objects above it are destroyed. The global data comes first: every other
// object reads it while it is constructed, and it reads the face names,
// which are constant data present before any constructor runs.
DOVO_LIBRARY_OBJECT(CDovoGlobalData, dovoGlobalData)
DOVO_LIBRARY_OBJECT(CDovoGlobalUtils, dovoGlobalUtils)
DOVO_LIBRARY_OBJECT(DovoGlyphStrips, dovoGlyphStrips)
DOVO_LIBRARY_EXIT_CLEANUP(imageStripsCleanUp, CDovoToolBarImages::CleanUp)
DOVO_LIBRARY_OBJECT(CDovoMenuHash, dovoMenuHash)
DOVO_LIBRARY_OBJECT(CDovoGestureManager, dovoGestureManager)
DOVO_LIBRARY_OBJECT(CDovoCommandManager, dovoCommandManager)
DOVO_LIBRARY_OBJECT(DovoAcceleratorCopies, dovoAcceleratorCopies)
