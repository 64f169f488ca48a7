// Nothing of its own: the libraries built from this file carry the headers
// the test programs read precompiled.
