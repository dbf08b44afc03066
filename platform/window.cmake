# Screen, windows and drawing operations.
list(APPEND QB_PLATFORM_SOURCES
)
