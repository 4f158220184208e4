#ifndef OIFDBKEYS_H
#define OIFDBKEYS_H

// Primary keys of the default rows of the images database. The values are
// the keys the rows receive when a new database is filled, in that order;
// stored installations and the queries depend on them, so they never change.

enum ImageCategoriesPK {
    CategoryNone = 0,
    CategorySystem = 1,
    CategoryOutputs = 2,
    CategoryInputs = 3,
    CategoryFloorsRooms = 4,
    CategoryTemperature = 5,
    CategoryAudio = 6,
    CategoryVarious = 7,
    CategoryUserImages = 8
};

enum ImageFiltersPK {
    FilterFlat = 1,
    FilterOn = 2,
    FilterOff = 3,
    FilterB1 = 4,
    FilterB2 = 5,
    FilterB4 = 6,
    FilterB6 = 7,
    FilterScreensaver = 8
};

enum DevicesPK {
    DeviceOkvo0x = 1,
    DeviceHoviz = 2,
    DeviceJemvot = 3
};

#endif // OIFDBKEYS_H
