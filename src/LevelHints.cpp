#include "Configurations.h"

// One hint a door, in door order. Each names the step of thought that its room asks for.
const std::array<LevelHint, 100> Configurations::LEVEL_HINTS = {{
    {"1", "Lifts come when they are called. Look beside the doors for something to press."},
    {"2", "Every elf casts a shadow where it belongs. Find the shadows with nobody in front of them."},
    {"3", "Compare the little painting with the door: its lion holds something that is hanging elsewhere."},
    {"4", "Every picture here hangs beside its twin. Bring the sun its twin."},
    {"5", "Read the sign on the door: turn the phone over, and the ball rolls up its tube to the light."},
    {"6", "Follow the cable from the box over the door. Where does it go, and what stands in the way?"},
    {"7", "Read the brass plate as a map of this wall: uncover what it marks, and mind its hourglass."},
    {"8", "Match the stamp on each letter with the stamp on a letter box, and post it there."},
    {"9", "The hammer swings on a loose chain: shake the phone hard, more than once, then try the door."},
    {"10", "Take the swatter, pick it in its slot, and count the crossed-out mosquitoes on the board."},
    {"11", "The lantern hangs by a frayed rope with a key inside: shake it down, take the key, use it."},
    {"12", "The picture shows what belongs in the six empty outlines. Take it, select it and paint each "
           "unicorn in."},
    {"13", "The ivy on the left hangs from rings like a curtain. Slide it aside, then do what the slab "
           "shows: press and hold."},
    {"14",
     "Follow the grooves: tilt the phone to roll both white balls onto the golden sun, then hold it still."},
    {"15", "A spear goes where its point goes. Push the left one up and the right one down."},
    {"16", "Something lies under the rug: tap it to lift it. What lies there is for looking closely: hold "
           "it over the small chalked x on the wall."},
    {"17", "Match each duck to a shelf outline of its size and mark: stars on the left, waves on the right, "
           "smallest to largest."},
    {"18", "Follow the gold cord from the empty box on the wall: push the crate and the bag aside, and put "
           "back what lies behind them."},
    {"19", "Each butterfly's trail of its own flowers ends at the lamp. Tap each one again and again "
           "until all three are in."},
    {"20", "Axe the log pile, set what it hid in the socket at the rail's left end, then tilt the phone "
           "right, as the plaque shows."},
    {"21", "Count the bottles against the slate's thirteen strokes: the small ones on the shelves count too. "
           "Break them all with the hammer."},
    {"22", "Match each numbered tablet's shape with the arm of the rose that holds it, and swipe that way, "
           "from 1 to 8."},
    {"23", "Follow each board's wire from its spark: switch the lamps on in the order the arrows pass them. "
           "A lamp already lit must go off first."},
    {"24", "Work out each slate: add or take away the dice. Its badge shows which wheel gets the answer."},
    {"25", "Count the apples in the pictures 1 to 4. Set each count under the mark (right +3, left -2), then "
           "press the lock: R R L, R R L, L, R."},
    {"26", "Each shelf and plinth beside the door has a seed packet over a pot's outline. Set each pot on "
           "the outline under its flowers' packet."},
    {"27", "Follow the bell's wire down the dresser: find the button it leads to, then try the door."},
    {"28", "Put the snowman back together: tap each piece until its row of rings on the board is full, "
           "body first, then head, then nose."},
    {"29", "Read the poster: begin each stroke on the scanner's glass, sweep far past its housing till the "
           "lamp is green, then hold a hand on it."},
    {"30", "Paint has run out from under the painting. Slide it along its rail to see what it hides, and "
           "match the tiles to it."},
    {"31", "The playbill shows which of tonight's lamps burn. Light the stage the same way."},
    {"32", "A bulb alone soon goes dark. All five must shine at the same moment: use all your fingers."},
    {"33", "Work out each tablet's sum, and read the results the way the arrows run from the star."},
    {"34", "Each number's frame has a colour and a fruit. Count that fruit in the kitchen."},
    {"35", "Do as the sign asks: take the sack, hold it, and pick up every scrap of litter in the wood."},
    {"36", "The projector runs by itself: watch its round of paintings, which never changes, and tap "
           "them in that round."},
    {"37", "Light the fir: its glowing arrows show where the left dials point. The plaque's looking-glass "
           "says the right ones are their mirror."},
    {"38", "Follow the plaque's steps: the rods slide together, so tilt the middle one off first, then "
           "the others just clear. Hold the phone up."},
    {"39", "Each empty frame holds the outline of one landmark. Drag every photograph onto the frame whose "
           "outline it fills."},
    {"40", "The mirror shows the doorway lit, but a mirror swaps left and right: find the moon leaf and "
           "the sun leaf in it."},
    {"41", "Read the plate: from rest at the top, a tap lifts the needle a notch and it sinks back. Tap fast "
           "to carry it right round to the red."},
    {"42", "The small plates in the rack match the big ones. Start at the red ribbon and follow the arrows."},
    {"43", "Remember where each number comes up. When all have gone, tap the sockets from 1 to 9."},
    {"44", "Each tag's number says when to turn its neighbour, and its little picture shows how that "
           "neighbour must lie."},
    {"45", "Each sign beside a counter shows a thing on the wall at its side. Count that thing's parts."},
    {"46", "The chart shows which two lamps mix each gel's colour and pattern. Pick those two, press the "
           "cue button, and go down the strip."},
    {"47", "Cut every vine away; the lanterns light when the last falls. Knock the lantern on the side lit "
           "in each carved row, from the top."},
    {"48", "Count the marks round each clock and find the card face with as many: it shows where that "
           "clock's hand must stand."},
    {"49", "The bell push has an empty screw hole. Put the screw in, drive it with the screwdriver, and "
           "try the button once its lamp is green."},
    {"50", "Each key's bow matches a keyhole plate and a mark round the disc. Turn the pointer to a key's "
           "mark before you put that key in."},
    {"51", "Each spine shows a plant at one stage of its life. The stencil on the crate says where to "
           "start and where to end."},
    {"52", "Follow the chart down from the comet and count the stars of each figure."},
    {"53", "The card on the desk shows each clock by its case, in turn. Count the dots on each arrow: the "
           "loop is a whole turn."},
    {"54", "Each button's target marks one ring, wherever it stands. Bring every ring's spoke under the "
           "pointer, as on the chart."},
    {"55", "The framed picture beside the door shows it as it should be. Find what the real leaves have "
           "that the picture does not."},
    {"56", "The bats see this mine the other way up. Turn the phone over, then count the gold in each cart "
           "along the chalk line."},
    {"57", "Each tile has one way up: smoke and balloons rise, wheat stands on the ground, the sky lightens "
           "towards the hills."},
    {"58", "Each row of the picture by the door adds one thing to the snowman. Catch the parts in the "
           "order of its rows."},
    {"59", "Do as the flour shaker does to bring the lever into its socket. Then be quick: every star "
           "must be caught."},
    {"60", "The troll's teeth block the way. Hold the pliers ready and pull each tooth out the way the "
           "card on the rock shows."},
    {"61", "A clock's weight runs down as the hours pass. Let each weight down one notch for every hour its "
           "clock has run since twelve."},
    {"62", "From the sign's worn left end, sweep the sponge across it and far past its end, five times. The "
           "sign shows what goes in each frame."},
    {"63", "Do as the alarm clock does to knock the hatch open. It closes fast: feed it all eight cogs "
           "before it shuts."},
    {"64", "Follow the school from the chest to the cave. Each fish swims one way: press the button that "
           "faces the same way, fish by fish."},
    {"65", "The plate by the bell shows a board shaken hard, twice, to bring the parts down. Each goes back "
           "on the outline of its own shape."},
    {"66", "The music stand's lines stand for the lamps: high, middle and low, by shape. Play its beats "
           "left to right; notes on one stem together."},
    {"67", "The dairy's sign pours a glass from empty to full. Tap the milk bottles in the same order."},
    {"68", "Each wheel of the music chest lies under an instrument. Count what that instrument sounds "
           "with: prongs, strings or bars."},
    {"69", "Slide the tiles back into the picture of the evening train: sky and smoke at the top, rails "
           "below, the gap at the bottom right."},
    {"70", "The caterpillar crawls into the apple and the train runs into the tunnel. Each goes in front "
           "first."},
    {"71", "The painting on the left wall hangs upside down. Turn the phone over to read it, and do what "
           "its man does to the boss below it."},
    {"72", "Sweep the litter first. Then tilt the phone to slide the paper screens aside: the fans behind "
           "them show how to turn the tiles."},
    {"73", "The chart has twelve stars laid out like the door's. Follow its path from the red sun; the dark "
           "stars are only passed over."},
    {"74", "The six panels on the door show one tea bush at different ages. Tap them from the youngest to "
           "the oldest."},
    {"75", "The sign over the little house numbers the toadstools by their spots. Count each cap's spots "
           "and bring them home in that order."},
    {"76", "The tablet on the wall is the door in small. Slide each arrow along its groove to the mark "
           "where its arrow stands on the tablet."},
    {"77", "The keeper's card is a list of turns, one line after another. Each dot is one press of the key "
           "with the same arrow."},
    {"78", "Light the stars on the leaves as the panel beside the slide block shows them, then slide the "
           "block down to the next panel."},
    {"79", "The keeper's board tallies what was seen from the gallery. Count each row and set the window "
           "with the same picture under it."},
    {"80", "The plaque under the painting shows what to do to move it. Behind it the wall shows the door's "
           "panes, some lit: light the same ones."},
    {"81", "The bell push's number picks a lamp, counted from the left. Count each lamp's steps on the "
           "troupe's poster."},
    {"82", "The picture on the drop hangs upside down, with every side bulb lit. Light them all while "
           "you hold the stage the way the picture is."},
    {"83", "Only the board the carved hand points at takes a tap. The still water shows the boards as they "
           "should be, upside down."},
    {"84", "Tilt the phone to roll the signpost under each column of cars. The card shows that column's "
           "colours, upper car for upper lane."},
    {"85", "In the plaque's middle picture one hand keeps the leaf pushed into the wall while the other "
           "brings that side's bolt down."},
    {"86", "The long stone is painted with the three stones in turn, from the hand onwards. Lift them in "
           "that order; look where the last lay."},
    {"87", "Only the outlines of the smith's tools are left on the board. Find each tool on the walls and "
           "give its token its handle's colour."},
    {"88", "Each tablet on the floor has nine hollows, set out like the keys on the door. Press the key "
           "where each tablet keeps its crystal."},
    {"89", "The smith does not light every lantern each night. Look at the wall above them and at the "
           "cobwebs."},
    {"90", "Each tile shows something in this cave. Turn each until it hangs the way the real thing does: "
           "look at the bats and the spring."},
    {"91", "Each ornament spins a few times one way, then swings back. Follow its odd part and count the "
           "turns for its tablet."},
    {"92", "The candles over the pictures count the weeks of Advent. Light the wreath as each week shows it "
           "and ring the bell, week by week."},
    {"93", "Each floor gem shares a candle's shape and colour; count the holes in the dishes for the "
           "order. Light all six so they burn at once."},
    {"94", "Look closely at the finished quilt by the wall: which patches never touch on it, and which "
           "may meet corner to corner?"},
    {"95", "The lift has stopped above this floor, and this room has no door but the lift's. Bring the car "
           "down to you."},
    {"96", "Each clock's plate gives its place in the round and its time. Set the door's clock to each "
           "time in turn, then ring the bell."},
    {"97", "The board under the snow globe says how to free the snowball. Then one firm push a mark "
           "along its groove."},
    {"98", "Hold the phone up or on its side as the neon card shows, then tap: a bubble rises one cell. Turn "
           "it so the outlet lies above a bubble."},
    {"99", "The knight leaps as in chess, and each landing greys its square or clears it again: land "
           "on every square an odd number of times."},
    {"100", "A tap on a clouded vial shows its letter. The numbered pictures' first letters spell the word: "
            "find them in order."},
}};
