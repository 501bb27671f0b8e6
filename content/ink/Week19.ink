# WeekStart crew_w19
# WeekStart zorbo_w19
# WeekStart council_w19
# WeekStart tavo_w19
# WeekStart wemble_w19
# WeekStart rell_w19
# WeekStart dask_w19
# WeekStart mib_w19
# Vote3190151 ama_w19_vote
# Post3194100 mom_w19_post
# Post3194200 beno_w19_bag

// Week 19, 12-18 December 2021: Packing. The last week before the trip: everyone says goodbye for
// a week (the confirmed love, if there is one, says see you at the station), Zorbo gives the
// capybara machine one last chance, Ama rolls the winter-solstice tangyuan early and counts them,
// the Sugar Crew's rule is two of everything and three of juice, and the Snack Council ranks the
// vending machine for the last time this year. Every required thread runs ending_rules() on its
// last line, so whichever ends last leaves the three ending scenes chosen from the final values.
// The default flow is the family's.
INCLUDE globals.ink

VAR Week = 19
VAR Threads = 0
VAR TodoWeek19_F1 = false
VAR TodoWeek19_F2 = false
VAR TodoWeek19_F3 = false
VAR TodoWeek19_Tavo = false
VAR TodoWeek19_Wemble = false
VAR TodoWeek19_Rell = false
VAR TodoWeek19_Dask = false
VAR TodoWeek19_Mib = false
VAR TodoWeek19_Zorbo = false
// Pim went to the claw corner for the last try (or Zorbo brought the result to the stall).
VAR AtCorner = false

-> family_w19

// Each friend the player made time for last week is a little closer; the last stall shift counts
// for the family and packing the kit twice as looking after yourself.
=== function apply_week_start()
{ TodoWeek19_F1:
    ~ FamilyBond += 1
}
{ TodoWeek19_F2:
    ~ SelfCare += 1
}
{ TodoWeek19_Tavo:
    ~ Aff_Tavo += 1
}
{ TodoWeek19_Wemble:
    ~ Aff_Wemble += 1
}
{ TodoWeek19_Rell:
    ~ Aff_Rell += 1
}
{ TodoWeek19_Dask:
    ~ Aff_Dask += 1
}
{ TodoWeek19_Mib:
    ~ Aff_Mib += 1
}
{ TodoWeek19_Zorbo:
    ~ Aff_Zorbo += 1
}

// The ending's three scenes, from what the year left behind; t is the number of keepsakes.
=== function ending_rules()
~ temp t = 0
{ TavoToken_Headphone:
    ~ t += 1
}
{ WembleToken_Shrimp:
    ~ t += 1
}
{ RellToken_Rabbit:
    ~ t += 1
}
{ DaskToken_Wallet:
    ~ t += 1
}
{ MibToken_Cup:
    ~ t += 1
}
{ ZorboToken_Capybara:
    ~ t += 1
}
{
- Openness >= 5:
    ~ EndingScene_Mirror = 101
- FamilyBond >= 14:
    ~ EndingScene_Mirror = 103
- Openness <= 2:
    ~ EndingScene_Mirror = 102
- else:
    ~ EndingScene_Mirror = 104
}
{
- t >= 6:
    ~ EndingScene_Pack = 201
- t >= 5:
    ~ EndingScene_Pack = 202
- SelfCare >= 8:
    ~ EndingScene_Pack = 204
- else:
    ~ EndingScene_Pack = 203
}
{
- DateLoveConfirmed_Tavo:
    ~ EndingScene_Trip = 301
- DateLoveConfirmed_Wemble:
    ~ EndingScene_Trip = 302
- DateLoveConfirmed_Rell:
    ~ EndingScene_Trip = 303
- DateLoveConfirmed_Dask:
    ~ EndingScene_Trip = 304
- DateLoveConfirmed_Mib:
    ~ EndingScene_Trip = 305
- ZorboFight == 1 && Aff_Zorbo >= 15:
    ~ EndingScene_Trip = 307
- else:
    ~ EndingScene_Trip = 306
}
{ t == 6:
    ~ Achievement_PocketFull = true
}

// The rules on the variables as they stand, on their own: the story tests start here with sets
// of values of their own. No thread of the week leads here.
=== ending_rules_only ===
~ ending_rules()
-> END

// ---- Family: Mom's voice-to-text packing list, Ama's early tangyuan, and the bag
=== family_w19 ===
~ apply_week_start()
{ TodoWeek19_F1:
    Last stall shift with Pim today, we sold 38 bowls and Ama let you hold the ladle, nobody spilled period. Mom cried a little into the peanuts do not tell anybody 🙏🌹 #Text #41901001 #51901001 #2001008 #None #None #None #2002001
    The ladle knows your hand now. #Text #41901002 #51901002 #2001010 #None #None #None #2002001
- else:
    Pim was busy with the packing so no stall shift this week, Ama did the ladle herself, Ama says it is her lady anyway period 🙏 #Text #41901031 #51901031 #2001008 #None #None #None #2002001
    The ladle waits. It is older than your mother. It is good at waiting. #Text #41901032 #51901032 #2001010 #None #None #None #2002001
}
{ TodoWeek19_F2:
    bruh you packed the kit twice. i watched. you took everything out and did it again like a speedrun #Text #41901003 #51901003 #2001011 #None #None #None #2002001
}
Pim Mom made the list for the trip with the voice, please check 🙏 One, socks. Two, the insulin pants. Three, juice boxes twelve. Four, a jacket because the east is cold period 🌹 #Text #41901004 #51901004 #2001008 #None #None #None #2002001
insulin pants. she said insulin pants #Text #41901005 #51901005 #2001011 #None #None #None #2002001
* add five: the spare pen. six: the spare spare pen #Text #41901101 #51901101 #2001001 #None #None #None #2002001
    Five, spare pen. Six, spare spare pen. Mom wrote it on the lid of the cooler with the marker 🙏 #Text #41901006 #51901006 #2001008 #None #None #None #2002001
    the cooler lid is just a list now. it's a cooler with a to-do list #Text #41901007 #51901007 #2001011 #None #None #None #2002001
* mom. pens. insulin pens #Text #41901102 #51901102 #2001001 #None #None #None #2002001
    Pens!! Mom said pens, the phone heard pants, the phone is the problem 🌹 #Text #41901008 #51901008 #2001008 #None #None #None #2002001
    the phone also wrote "juice boxes twelve" so the phone is doing fine #Text #41901009 #51901009 #2001011 #None #None #None #2002001
* it's a perfect list. i'll pack the pants #Text #41901103 #51901103 #2001001 #None #None #None #2002001
    don't encourage her. she'll make a list for my exam next #Text #41901010 #51901010 #2001011 #None #None #None #2002001
- { LoveLocked:
    And Mom heard you are going with somebody special. Mom is not asking. Mom is just putting two of every juice 🙏🌹 #Text #41901011 #51901011 #2001008 #None #None #None #2002001
    Station, Sunday, 05:40. I drive. Received. #Text #41901012 #51901012 #2001009 #None #None #None #2002001
- else:
    Sunday we go east. My brother's fields. I want to see them once more, with all of you. #Text #41901013 #51901013 #2001010 #None #None #None #2002001
    Taxi washed. Full tank. Sunday 06:00. Saturday I drive voters to the polling stations all day, so pack on Friday. Received. #Text #41901014 #51901014 #2001009 #None #None #None #2002001
}
Winter solstice comes while you are away. So I rolled the tangyuan today. Early is not wrong. #Text #41901015 #51901015 #2001010 #None #None #None #2002001
Beno says one ball is 8 g. I made them the same size. Every one. #Text #41901016 #51901016 #2001010 #None #None #None #2002001
she used the kitchen scale. she has never used a scale in her life. she weighed the first one and did the other forty by eye and they're all 8 g. i checked six #Text #41901017 #51901017 #2001011 #None #None #None #2002001
* ama. you counted them for me. that's the nicest thing anyone made me this year #Text #41901104 #51901104 #2001001 #None #None #None #2002001
    ~ FamilyBond += 1
    I counted so you eat them. Not fewer. The right number. #Text #41901018 #51901018 #2001010 #None #None #None #2002001
    In August I was afraid of my syrup. This week I am only afraid of the cold in the east. #Text #41901019 #51901019 #2001010 #None #None #None #2002001
* save me twelve. i'll do the maths in the car #Text #41901105 #51901105 #2001001 #None #None #None #2002001
    Twelve. In the cooler. Beno wrote the label. #Text #41901020 #51901020 #2001010 #None #None #None #2002001
    96 g. the label says 96 g and "do not eat before the trip, this means you, dad" #Text #41901021 #51901021 #2001011 #None #None #None #2002001
* Leave it on read #OptionHidden #41901106 #51901106 #2001001 #None #None #None #2002001
    Pim is busy with the bag 🙏 Ama is okay, Ama is freezing them for you, the tangyuan not Ama 🌹 #Text #41901022 #51901022 #2001008 #None #None #None #2002001
- post the bag before you close it. for the record. future you will want proof you owned this many juice boxes #Text #41901023 #51901023 #2001011 #None #None #None #2002001
also if it doesn't close i'm not sitting on it. saying that now so it's on record #Text #41901024 #51901024 #2001011 #None #None #None #2002001
* you'll sit on it. you always do #Text #41901107 #51901107 #2001001 #None #None #None #2002001
    i will not #Text #41901025 #51901025 #2001011 #None #None #None #2002001
    (i will) #Text #41901026 #51901026 #2001011 #None #None #None #2002001
* thanks for reading every leaflet, by the way. i found the folder #Text #41901108 #51901108 #2001001 #None #None #None #2002001
    who told you #Text #41901027 #51901027 #2001011 #None #None #None #2002001
    ok. there's a folder. it has tabs. one tab is "if pim is low and mom panics". don't make it a thing #Text #41901028 #51901028 #2001011 #None #None #None #2002001
- Good grandchild. Sleep early. The road is long and I want you awake for the fields. #Text #41901029 #51901029 #2001010 #None #None #None #2002001
Thumbs up #Sticker #41901030 #0 #2001009 #Sticker_ThumbsUp #None #None #2002001
~ ending_rules()
~ thread_done(9)
-> END

// ---- Sugar Crew: two of everything, three of juice
=== crew_w19 ===
Pim. Your dad says you travel next week. 👍 #Text #41902001 #51902001 #2001012 #None #None #None #2002003
Crew rule for the road: two of everything, three of juice. 👍 #Text #41902002 #51902002 #2001012 #None #None #None #2002003
two meters, two of each pen, two sensors. three juice in every bag, and every bag counts. the tote counts. the jacket pocket counts #Text #41902003 #51902003 #2004007 #None #None #None #2002003
the list #Image #41902004 #0 #2004007 #PackingList #None #None #2002003
how many bags are you taking #Text #41902005 #51902005 #2004007 #None #None #None #2002003
* a backpack, a tote and a bum bag. so nine juice. i'm a vending machine now #Text #41902101 #51902101 #2001001 #None #None #None #2002003
    correct. welcome to the machine life #Text #41902006 #51902006 #2004007 #None #None #None #2002003
    Nine. My record is fourteen, Kenting, 1994. My son was in the cooler seat. 👍 #Text #41902007 #51902007 #2001012 #None #None #None #2002003
* honestly i'm scared of being far from a pharmacy #Text #41902102 #51902102 #2001001 #None #None #None #2002003
    Normal. First trip, I took a cooler bigger than my son. 👍 #Text #41902008 #51902008 #2001012 #None #None #None #2002003
    Pharmacies are everywhere. Rell is not, but pharmacies are. 👍 #Text #41902009 #51902009 #2001012 #None #None #None #2002003
* i have a spreadsheet for this. dask made it #Text #41902103 #51902103 #2001001 #None #None #None #2002003
    of course she did. send it. i'm stealing the format #Text #41902010 #51902010 #2004007 #None #None #None #2002003
    I don't open spreadsheets. I open the trunk. 👍 #Text #41902011 #51902011 #2001012 #None #None #None #2002003
- Pens ride with you, never in the trunk. A trunk in December is fine. My taxi's trunk is a sauna all year. 👍 #Text #41902012 #51902012 #2001012 #None #None #None #2002003
and the sensor doesn't love hot springs. the east always has a hot spring. someone will say "just a quick dip" #Text #41902013 #51902013 #2004007 #None #None #None #2002003
* hot springs?? nobody told me about hot springs #Text #41902104 #51902104 #2001001 #None #None #None #2002003
    nobody ever tells you. it just happens to you. like type 1 #Text #41902014 #51902014 #2004007 #None #None #None #2002003
* what do i do if it comes off in the water #Text #41902105 #51902105 #2001001 #None #None #None #2002003
    you put the spare on. that's why it's two of everything. the rule writes itself #Text #41902015 #51902015 #2004007 #None #None #None #2002003
- I run the 10 km on Sunday while you travel. Send a picture of the view. Not of your numbers. We know you're fine. 👍 #Text #41902016 #51902016 #2001012 #None #None #None #2002003
* thank you. both of you. october got a lot less scary because of this chat #Text #41902106 #51902106 #2001001 #None #None #None #2002003
    that's the thing nobody says about this chat. it's boring. boring is the gift #Text #41902017 #51902017 #2004007 #None #None #None #2002003
    Boring is the gift. I'm putting that on my running shirt. 👍 #Text #41902018 #51902018 #2001012 #None #None #None #2002003
* i'll send the view and the numbers. the numbers will be boring #Text #41902107 #51902107 #2001001 #None #None #None #2002003
    Boring numbers are the best postcards. 👍 #Text #41902019 #51902019 #2001012 #None #None #None #2002003
- three of juice. i'm counting when you get back #Text #41902020 #51902020 #2004007 #None #None #None #2002003
~ ending_rules()
~ thread_done(9)
-> END

// ---- Zorbo: the last chance at the capybara machine, and the last message before the trip
=== zorbo_w19 ===
{ TodoWeek19_Zorbo:
    send-off claw game recap: you won me a tiny capybara in 11 tries. i won you nothing in 40. the machines know who's leaving #Text #41903001 #51903001 #2001007 #None #None #None #2001007
}
{ ZorboFight == 2:
    heard you're leaving for a week #Text #41903002 #51903002 #2001007 #None #None #None #2001007
    wemble told me. i hear everything from wemble now. he sends it in caps so it feels like news #Text #41903003 #51903003 #2001007 #None #None #None #2001007
- else:
    bro you're leaving for a WHOLE WEEK #Text #41903004 #51903004 #2001007 #None #None #None #2001007
    who's buying the 2am drink. the machine is going to think you died #Text #41903005 #51903005 #2001007 #None #None #None #2001007
}
come to the corner before you go. the capybara machine. one try #Text #41903006 #51903006 #2001007 #None #None #None #2001007
last chance. if you win it, it goes in the bag #Text #41903007 #51903007 #2001007 #None #None #None #2001007
* coming. i have exactly one 10-dollar coin and a dream #Text #41903101 #51903101 #2001001 #None #None #None #2001007
    ~ Aff_Zorbo += 1
    ~ AtCorner = true
    one coin. one dream. that's the most you thing you've ever said #Text #41903008 #51903008 #2001007 #None #None #None #2001007
* coming, but only if you don't watch. i choke when you watch #Text #41903102 #51903102 #2001001 #None #None #None #2001007
    ~ Aff_Zorbo += 1
    ~ AtCorner = true
    i'll watch from behind the change machine like a normal person #Text #41903009 #51903009 #2001007 #None #None #None #2001007
* i can't tonight. the bag ate my evening #Text #41903103 #51903103 #2001001 #None #None #None #2001007
    ok. the corner's open till 3 every night, that's not a hint, that's business hours #Text #41903010 #51903010 #2001007 #None #None #None #2001007
- { AtCorner:
    2:04. you put the coin in. the claw went down #Text #41903011 #51903011 #2001007 #None #None #None #2001007
}
{
- ZorboToken_Capybara:
    { AtCorner:
        it came up with one. i made you put him back #Text #41903031 #51903031 #2001007 #None #None #None #2001007
    }
    { FirstTold == 6 && ZorboFight == 1:
        you already have two capybaras from me. this one stays to guard the corner #Text #41903032 #51903032 #2001007 #None #None #None #2001007
    - else:
        you already have one capybara from me. this one stays to guard the corner #Text #41903012 #51903012 #2001007 #None #None #None #2001007
    }
    two capybaras in one bag is too many capybaras. that's a lie. there's no such thing #Text #41903013 #51903013 #2001007 #None #None #None #2001007
- Aff_Zorbo >= 7:
    ~ ZorboToken_Capybara = true
    { AtCorner:
        and it came up with HIM #Text #41903014 #51903014 #2001007 #None #None #None #2001007
        don't look at the machine settings. i did nothing. the claw just likes you #Text #41903015 #51903015 #2001007 #None #None #None #2001007
    - else:
        you didn't come so i played your coin for you. i'm not saying how many coins your coin was #Text #41903016 #51903016 #2001007 #None #None #None #2001007
        he's at your stall. in a bag. ama gave him a bowl of douhua. he's fine #Text #41903017 #51903017 #2001007 #None #None #None #2001007
    }
    capybara waving #Sticker #41903018 #0 #2001007 #Sticker_CapybaraHi #None #None #2001007
    he goes in the front pocket. he gets car sick #Text #41903019 #51903019 #2001007 #None #None #None #2001007
- else:
    { AtCorner:
        it dropped him at the chute. the claw is honest. i hate it #Text #41903020 #51903020 #2001007 #None #None #None #2001007
    }
    he stays in the machine. he'll be here when you're back. that's a promise, not a consolation prize #Text #41903021 #51903021 #2001007 #None #None #None #2001007
}
ok go pack. send me one last thing before you go. anything. i'm screenshotting it #Text #41903022 #51903022 #2001007 #None #None #None #2001007
* thank you for the app. and everything else. mostly everything else #Text #41903104 #51903104 #2001001 #None #None #None #2001007
    { ZorboFight == 2:
        ... #Text #41903023 #51903023 #2001007 #None #None #None #2001007
        ok. that one i'm keeping #Text #41903024 #51903024 #2001007 #None #None #None #2001007
    - else:
        DON'T. i'm at work. the claw shop has no tissues #Text #41903025 #51903025 #2001007 #None #None #None #2001007
    }
* see you in a week. keep the machine warm #Text #41903105 #51903105 #2001001 #None #None #None #2001007
    the machine has a heater. it's warmer than my apartment. fine #Text #41903026 #51903026 #2001007 #None #None #None #2001007
* 🫂 #Text #41903106 #51903106 #2001001 #None #None #None #2001007
    you never send emoji. now i'm worried. now i'm happy. both #Text #41903027 #51903027 #2001007 #None #None #None #2001007
- { ZorboFight == 1 && Aff_Zorbo >= 15 && not LoveLocked:
    also. wemble's uncle has a van. i'm just saying words #Text #41903028 #51903028 #2001007 #None #None #None #2001007
    your dad's taxi has four seats and your family is five. plus me. the math is a van #Text #41903029 #51903029 #2001007 #None #None #None #2001007
- else:
    screenshotted. lock screen. bye bye #Text #41903030 #51903030 #2001007 #None #None #None #2001007
}
~ ending_rules()
~ thread_done(9)
-> END

// ---- Snack Council: the farewell meeting and the last vending-machine ranking of the year
=== council_w19 ===
OK LISTEN #Text #41904001 #51904001 #2001003 #None #None #None #2002002
FAREWELL SNACK COUNCIL MEETING. LAST ONE OF 2021. AGENDA: PIM LEAVES, WE CRY, WE EAT #Text #41904002 #51904002 #2001003 #None #None #None #2002002
i'm bringing the leaky cup!! it's retired now, it holds pens~ #Text #41904003 #51904003 #2001006 #None #None #None #2002002
Item two. The vending-machine ranking, final results for 2021. #Text #41904004 #51904004 #2001004 #None #None #None #2002002
1. The blue drink. 2. Apple juice box, 15 g, exact. 3. Whatever Zorbo says. #Text #41904005 #51904005 #2001004 #None #None #None #2002002
{ ZorboFight != 2:
    3. capybara juice. it doesn't exist. yet #Text #41904006 #51904006 #2001007 #None #None #None #2002002
}
PIM VOTES LAST. PIM IS THE CHAIR #Text #41904007 #51904007 #2001003 #None #None #None #2002002
* the blue drink stays number one. it got me through two nights it shouldn't have had to #Text #41904101 #51904101 #2001001 #None #None #None #2002002
    Seconded. It's medicine that happens to be blue. #Text #41904008 #51904008 #2001004 #None #None #None #2002002
* apple juice. 15 g exactly. i respect a drink that knows its number #Text #41904102 #51904102 #2001001 #None #None #None #2002002
    Correct answer. I'm moving it to the top row tonight. #Text #41904009 #51904009 #2001004 #None #None #None #2002002
* the machine itself. the machine is the real number one #Text #41904103 #51904103 #2001001 #None #None #None #2002002
    a love letter to a vending machine 🥺 #Text #41904010 #51904010 #2001006 #None #None #None #2002002
    I AM SHAKING ITS HAND TONIGHT. IT HAS NO HAND. I WILL FIND ONE #Text #41904011 #51904011 #2001003 #None #None #None #2002002
- WHAT DO WE DO FOR A WEEK WITHOUT YOU #Text #41904012 #51904012 #2001003 #None #None #None #2002002
* have a meeting without me. take minutes. dask will ask for minutes #Text #41904104 #51904104 #2001001 #None #None #None #2002002
    I'll take them. With full stops. #Text #41904013 #51904013 #2001004 #None #None #None #2002002
* eat for me. send photos. label the carbs #Text #41904105 #51904105 #2001001 #None #None #None #2002002
    I WILL LABEL EVERYTHING. I LABLED A SPOON ONCE #Text #41904014 #51904014 #2001003 #None #None #None #2002002
    LABELLED* #Text #41904015 #51904015 #2001003 #None #None #None #2002002
* honestly? rest. all of you. you carried a lot this year #Text #41904106 #51904106 #2001001 #None #None #None #2002002
    We did. You also carried some of us. The ranking doesn't have a column for that. #Text #41904016 #51904016 #2001004 #None #None #None #2002002
    it should!! i'll draw the column~ #Text #41904017 #51904017 #2001006 #None #None #None #2002002
- group photo before you go?? friday, tidecup, 9 pm~ #Text #41904018 #51904018 #2001006 #None #None #None #2002002
* yes. i'll bring the juice #Text #41904107 #51904107 #2001001 #None #None #None #2002002
    the juice can be in the photo!! it's family now~ #Text #41904019 #51904019 #2001006 #None #None #None #2002002
* only if nobody makes me smile on purpose #Text #41904108 #51904108 #2001001 #None #None #None #2002002
    Nobody will make you. We'll just be there. #Text #41904020 #51904020 #2001004 #None #None #None #2002002
- MEETING ADJOURNED. SNACKS ARE IN THE BACK 🦐 #Text #41904021 #51904021 #2001003 #None #None #None #2002002
~ ending_rules()
~ thread_done(9)
-> END

// ---- Tavo: the road mixtape, track 4, and the coast train if it's him
=== tavo_w19 ===
{ TodoWeek19_Tavo:
    the road mixtape is done~ #Text #41905001 #51905001 #2001002 #None #None #None #2001002
    fourteen songs. one of them is just the vending machine humming at 2am. i recorded it through the glass 🎧 #Text #41905002 #51905002 #2001002 #None #None #None #2001002
}
hey #Text #41905003 #51905003 #2001002 #None #None #None #2001002
the band put the tracklist up #Text #41905004 #51905004 #2001002 #None #None #None #2001002
track 4 #Text #41905005 #51905005 #2001002 #None #None #None #2001002
go look. i'm not saying its name in here. i'll get weird about it #Text #41905019 #51905019 #2001002 #None #None #None #2001002
{ SawGig:
    you heard it first at pier 9. from the seat with your name on it #Text #41905006 #51905006 #2001002 #None #None #None #2001002
- else:
    you missed pier 9 and that's ok. tired is real. so you get it first another way. it's in your inbox #Text #41905007 #51905007 #2001002 #None #None #None #2001002
}
{ DateLoveConfirmed_Tavo:
    -> tavo_w19_love
}
-> tavo_w19_friend

= tavo_w19_love
so about sunday #Text #41905008 #51905008 #2001002 #None #None #None #2001002
the coast train leaves at 6:12. i'm going to be there at 5:50 #Text #41905009 #51905009 #2001002 #None #None #None #2001002
write that down. i want it on the record #Text #41905010 #51905010 #2001002 #None #None #None #2001002
* 5:50. screenshotted. framed #Text #41905101 #51905101 #2001001 #None #None #None #2001002
    good. if i'm late you can send it to the whole council~ #Text #41905011 #51905011 #2001002 #None #None #None #2001002
* i'll believe it when i see it #Text #41905102 #51905102 #2001001 #None #None #None #2001002
    fair #Text #41905012 #51905012 #2001002 #None #None #None #2001002
    then you'll see it. 5:50. one headphone each 🎧 #Text #41905013 #51905013 #2001002 #None #None #None #2001002
- -> tavo_w19_end

= tavo_w19_friend
have a good trip~ #Text #41905014 #51905014 #2001002 #None #None #None #2001002
i'll be here writing the first song of the next one. it's about someone who comes back #Text #41905015 #51905015 #2001002 #None #None #None #2001002
* send me the mixtape for the road #Text #41905103 #51905103 #2001001 #None #None #None #2001002
    sent~ track 1 is slow on purpose. it's for the part of the morning before anyone talks #Text #41905016 #51905016 #2001002 #None #None #None #2001002
* what's the new one called #Text #41905104 #51905104 #2001001 #None #None #None #2001002
    no name yet. names come after the chorus #Text #41905017 #51905017 #2001002 #None #None #None #2001002
    but it's a good sign that you asked 🌙 #Text #41905018 #51905018 #2001002 #None #None #None #2001002
- -> tavo_w19_end

= tavo_w19_end
~ ending_rules()
~ thread_done(9)
-> END

// ---- Wemble: the labelled road snacks, the date night, the harbour if it's him
=== wemble_w19 ===
{ TodoWeek19_Wemble:
    ROAD SNACKS: LABELLED. 14 BAGS. EVERY BAG HAS THE CARBS IN MARKER #Text #41906001 #51906001 #2001003 #None #None #None #2001003
    ONE SAYS "EMERGENCY". ITS JUICE. THE OTHER ONE THAT SAYS "EMERGENCY" IS ALSO JUICE 🦐 #Text #41906002 #51906002 #2001003 #None #None #None #2001003
}
{ WembleWon:
    UNCLE LET ME DO THE FIRST DATE NIGHT AT THE HALL ON FRIDAY. 6 TABLES. 6 CANDLES. 0 FIRES 🔥 #Text #41906003 #51906003 #2001003 #None #None #None #2001003
- else:
    THE HALL IS DOING A DATE NIGHT ANYWAY. NO GOLD SHRIMP NEEDED. UNCLE SAID FINE WITH HIS EYEBROWS #Text #41906004 #51906004 #2001003 #None #None #None #2001003
}
{ DateLoveConfirmed_Wemble:
    -> wemble_w19_love
}
-> wemble_w19_friend

= wemble_w19_love
ABOUT OUR TRIP. THE HARBOUR UP NORTH. I CALLED THE BREAKFAST PLACE. I ASKED IF THEY HAVE A SCALE #Text #41906005 #51906005 #2001003 #None #None #None #2001003
THEY SAID WHY. I SAID FOR SCIENCE #Text #41906006 #51906006 #2001003 #None #None #None #2001003
* you called a restaurant to ask about its scale #Text #41906101 #51906101 #2001001 #None #None #None #2001003
    TWICE. THE SECOND TIME WAS ABOUT THE RICE #Text #41906007 #51906007 #2001003 #None #None #None #2001003
* i'll bring a rod. we'll catch nothing together #Text #41906102 #51906102 #2001001 #None #None #None #2001003
    WE WILL CATCH NOTHING TOGETHER. THATS ROMANCE 🦐 #Text #41906008 #51906008 #2001003 #None #None #None #2001003
- -> wemble_w19_end

= wemble_w19_friend
HAVE A GOOD TRIP. WHILE YOU ARE GONE I WILL FEED EVERYONE. NOBODY IS SAFE #Text #41906009 #51906009 #2001003 #None #None #None #2001003
* save me a table for when i'm back #Text #41906103 #51906103 #2001001 #None #None #None #2001003
    TABLE 1. BY TANK 3. THE SHRIMP WILL WAIT FOR YOU 💯 #Text #41906010 #51906010 #2001003 #None #None #None #2001003
* feed zorbo. she forgets to eat at the corner #Text #41906104 #51906104 #2001001 #None #None #None #2001003
    ALREADY DOING IT. BENTO AT 7 EVERY NIGHT. SHE PRETENDS ITS A COINCIDENCE #Text #41906011 #51906011 #2001003 #None #None #None #2001003
- -> wemble_w19_end

= wemble_w19_end
LAST QUESTION. WHAT DO YOU WANT ON THE HALL MENU WHEN YOU ARE BACK #Text #41906012 #51906012 #2001003 #None #None #None #2001003
* shrimp with the heads on. i'm not a beginner any more #Text #41906105 #51906105 #2001001 #None #None #None #2001003
    NOT A BEGINNER. I AM WRITING THAT ON THE WALL 🦐 #Text #41906013 #51906013 #2001003 #None #None #None #2001003
* nothing new. i like knowing what's there #Text #41906106 #51906106 #2001001 #None #None #None #2001003
    NO SURPRISES. THE CULT OF KNOWING APPROVES 💯 #Text #41906014 #51906014 #2001003 #None #None #None #2001003
- ~ ending_rules()
~ thread_done(9)
-> END

// ---- Rell: the travel kit, the goodbye to the machine, the mountain train if it's her
=== rell_w19 ===
{ TodoWeek19_Rell:
    The travel kit. You sat on the pharmacy stool and I checked every item against the list. #Text #41907001 #51907001 #2001004 #None #None #None #2001004
    You said "yes, pharmacist" eleven times. I counted. #Text #41907002 #51907002 #2001004 #None #None #None #2001004
}
{ TodoWeek19_F3:
    At 02:00 you came to say goodbye to the machine. You patted it twice. Nobody has ever patted it. #Text #41907003 #51907003 #2001004 #None #None #None #2001004
}
{ DateLoveConfirmed_Rell:
    -> rell_w19_love
}
-> rell_w19_friend

= rell_w19_love
I asked for Saturday night off again. Two in one month. Hsu says he doesn't recognise me. #Text #41907004 #51907004 #2001004 #None #None #None #2001004
My manager asked what for. I said the moon. He gave it to me without further questions. #Text #41907005 #51907005 #2001004 #None #None #None #2001004
* for the moon. best reason anyone's ever taken a night off #Text #41907101 #51907101 #2001001 #None #None #None #2001004
    It's also the only reason I've ever given. #Text #41907006 #51907006 #2001004 #None #None #None #2001004
    see you at the station #Text #41907007 #51907007 #2001004 #None #None #None #2001004
* will you draw on the train #Text #41907102 #51907102 #2001001 #None #None #None #2001004
    I'm bringing the small sketchbook. The rabbit has never been on a train. #Text #41907008 #51907008 #2001004 #None #None #None #2001004
- -> rell_w19_end

= rell_w19_friend
Have a safe trip. I'll be at the counter. #Text #41907009 #51907009 #2001004 #None #None #None #2001004
If anything goes wrong, ask a pharmacist. Any pharmacist. You can also ask me. #Text #41907010 #51907010 #2001004 #None #None #None #2001004
* i'll ask you. you're my pharmacist #Text #41907103 #51907103 #2001001 #None #None #None #2001004
    I'm your friend who is a pharmacist. The order matters. #Text #41907011 #51907011 #2001004 #None #None #None #2001004
* start the next zine while i'm gone #Text #41907104 #51907104 #2001001 #None #None #None #2001004
    The next one. Page one. You're on it. You're carrying juice. 🐇 #Text #41907012 #51907012 #2001004 #None #None #None #2001004
- -> rell_w19_end

= rell_w19_end
Before you go, one question. Not a pharmacist question. #Text #41907013 #51907013 #2001004 #None #None #None #2001004
Did this year get better, or did you get better at it? #Text #41907014 #51907014 #2001004 #None #None #None #2001004
* both. mostly the second #Text #41907105 #51907105 #2001001 #None #None #None #2001004
    That's the answer I'd have written. #Text #41907015 #51907015 #2001004 #None #None #None #2001004
* it got better because people got better at me #Text #41907106 #51907106 #2001001 #None #None #None #2001004
    That's a generous way to say we learned. I'll take it. #Text #41907016 #51907016 #2001004 #None #None #None #2001004
- ~ ending_rules()
~ thread_done(9)
-> END

// ---- Dask: the itinerary, the second day off, the ferry if it's her
=== dask_w19 ===
{ TodoWeek19_Dask:
    The itinerary. You helped me write it on Thursday, 19:00 to 21:40. #Text #41908001 #51908001 #2001005 #None #None #None #2001005
    It is four pages. Page four is titled "Contingencies". There is no page five, and I have decided not to worry about page five. #Text #41908002 #51908002 #2001005 #None #None #None #2001005
}
{ DateLoveConfirmed_Dask:
    -> dask_w19_love
}
-> dask_w19_friend

= dask_w19_love
Dear Pim, that is a joke. I have learned them. #Text #41908003 #51908003 #2001005 #None #None #None #2001005
The ferry, Sunday, after the train. 1. Tickets: bought, both. 2. Juice: six, in two bags. 3. The spontaneous column, again. Still empty. I still do not know how to fill it. #Text #41908004 #51908004 #2001005 #None #None #None #2001005
* leave it empty. we'll fill it there #Text #41908101 #51908101 #2001001 #None #None #None #2001005
    Noted. That is the most frightening thing I have agreed to this year. 🙂 #Text #41908005 #51908005 #2001005 #None #None #None #2001005
* bring a pen. i'll help you with that column #Text #41908102 #51908102 #2001001 #None #None #None #2001005
    I will bring two pens. One of them is for you. 🙂 #Text #41908006 #51908006 #2001005 #None #None #None #2001005
- -> dask_w19_end

= dask_w19_friend
I have taken a second day off. Next Wednesday. I have no itinerary for it. #Text #41908007 #51908007 #2001005 #None #None #None #2001005
It is very uncomfortable. I am told this is what a holiday feels like. #Text #41908008 #51908008 #2001005 #None #None #None #2001005
* welcome to the holidays. it gets worse, then better #Text #41908103 #51908103 #2001001 #None #None #None #2001005
    Noted. I will wait for "better" and report back. 🙂 #Text #41908009 #51908009 #2001005 #None #None #None #2001005
* what are you going to do #Text #41908104 #51908104 #2001001 #None #None #None #2001005
    I am going to sit in Tidecup without my laptop. Mib has agreed to confiscate it at the door. 🙂 #Text #41908010 #51908010 #2001005 #None #None #None #2001005
- -> dask_w19_end

= dask_w19_end
One last item. The plant on your table at Tidecup. I have offered to water it. #Text #41908011 #51908011 #2001005 #None #None #None #2001005
* yes please. thank you #Text #41908105 #51908105 #2001001 #None #None #None #2001005
    I will water it at 10:00 each day. It will not know what has happened to it. #Text #41908012 #51908012 #2001005 #None #None #None #2001005
* it's a cactus, dask #Text #41908106 #51908106 #2001001 #None #None #None #2001005
    I have looked it up. A cactus prefers neglect. I am not good at neglect. I will practise. #Text #41908013 #51908013 #2001005 #None #None #None #2001005
- ~ ending_rules()
~ thread_done(9)
-> END

// ---- Mib: the travel cup, the café's November, the kiln town if it's Mib
=== mib_w19 ===
{ TodoWeek19_Mib:
    the travel cup!! sea-green again, glazed in one go~ #Text #41909001 #51909001 #2001006 #None #None #None #2001006
    it's the first lid i've ever made that stays on. it only took me the whole autumn #Text #41909002 #51909002 #2001006 #None #None #None #2001006
}
{ DateLoveConfirmed_Mib:
    -> mib_w19_love
}
-> mib_w19_friend

= mib_w19_love
the kiln town!! i booked the workshop for tuesday, two wheels side by side~ #Text #41909003 #51909003 #2001006 #None #None #None #2001006
fair warning, my cup will be crooked. yours will be crooked. it's the only kind we make #Text #41909004 #51909004 #2001006 #None #None #None #2001006
* two crooked cups. that's the whole plan #Text #41909101 #51909101 #2001001 #None #None #None #2001006
    sooo romantic, pottery-wise 🥺 #Text #41909005 #51909005 #2001006 #None #None #None #2001006
* what if mine leaks #Text #41909102 #51909102 #2001001 #None #None #None #2001006
    then it's a vase!! everything's a vase if you believe~ #Text #41909006 #51909006 #2001006 #None #None #None #2001006
- -> mib_w19_end

= mib_w19_friend
have the best trip!! tidecup's winter menu gets a fifth drink while you're away, all counted~ #Text #41909007 #51909007 #2001006 #None #None #None #2001006
the november numbers came in. we're not in the red. i'm saying it out loud so it's true ✨ #Text #41909008 #51909008 #2001006 #None #None #None #2001006
* mib!! that's huge #Text #41909103 #51909103 #2001001 #None #None #None #2001006
    it's medium!! medium is huge for a café!! #Text #41909009 #51909009 #2001006 #None #None #None #2001006
* the menu did that. you did that #Text #41909104 #51909104 #2001001 #None #None #None #2001006
    we did that. i'm not taking the "we" off. i ordered a mug that says it 🥺 #Text #41909010 #51909010 #2001006 #None #None #None #2001006
- -> mib_w19_end

= mib_w19_end
one thing before you go!! what do you want on the menu when you're back? #Text #41909011 #51909011 #2001006 #None #None #None #2001006
* something with no number on the front. a surprise #Text #41909105 #51909105 #2001001 #None #None #None #2001006
    a surprise!! with the number on the back, like a fortune cookie~ #Text #41909012 #51909012 #2001006 #None #None #None #2001006
* hot douhua with ama's syrup. counted #Text #41909106 #51909106 #2001001 #None #None #None #2001006
    i'll ask ama for the grams. she'll say "a hand". i'll weigh her hand ☕ #Text #41909013 #51909013 #2001006 #None #None #None #2001006
- ~ ending_rules()
~ thread_done(9)
-> END

// ---- Side flows: Ama votes, Mom shares a post, Beno reads the likes
=== ama_w19_vote ===
Ama voted "the people" too. Beno pressed it for me. #Text #41991001 #51991001 #2001010 #None #None #None #2001010
The food came second. Do not tell the food. #Text #41991002 #51991002 #2001010 #None #None #None #2001010
-> END

=== mom_w19_post ===
Pim Mom shared your post to Aunt Ling and the market group, nineteen weeks, one pancake down, Mom is so proud 🙏🌹 #Text #41993001 #51993001 #2001008 #None #None #None #2001008
pancreas. it's pancreas. the aunts think you lost a pancake #Text #41993002 #51993002 #2001011 #None #None #None #2001011
-> END

=== beno_w19_bag ===
bruh you posted the bag #Text #41992001 #51992001 #2001011 #None #None #None #2001011
27 people liked a bag. four of the likes are mom #Text #41992002 #51992002 #2001011 #None #None #None #2001011
-> END
