// A flat GL button, such as the game screen's window button. Its picture,
// rectangle and drawing come with the dialog screens.
#pragma once

class FlatButton {};
