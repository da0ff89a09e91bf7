// Nothing: the library exists to own a precompiled header other targets reuse.
