#pragma once
// The SDL types the toolkit's headers name, declared without SDL's own headers: only the toolkit's
// sources (and the program that owns the window) include SDL, so the game's screens compile
// against the toolkit alone.
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_FRect;
union SDL_Event;
typedef struct _TTF_Font TTF_Font;
