#pragma once

// Registers the texts and pictures the auxiliary windows carry inside the program (the five books, the guide,
// the still logo). A static library's resources are only linked in when something names them, so every reader
// calls this first; calls after the first do nothing.
void initialiseAuxResources();
