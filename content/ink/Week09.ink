# WeekStart family_w09
# DivertW09_AskHelp zorbo_w09_juice wemble_w09_juice rell_w09_juice
# Vote3090154 beno_w09_vote

// Week 9, 3-9 October 2021: Matches. The dating app answers back (the friends who matched say why
// they joined, the strangers are a kind one and a scam), then a low in public at Thursday's night
// market. The matches run one room after another in the default flow and the market comes last,
// so no juice side flow lands in a room that still waits for an answer; the family's thread
// runs beside them in a room no side flow visits.
INCLUDE globals.ink

VAR Week = 9
VAR Threads = 0
VAR DivertW09_AskHelp = false

// What last week's dating app handed over: the matches and the about-me line.
VAR DatingMatch_Tavo = false
VAR DatingMatch_Wemble = false
VAR DatingMatch_Rell = false
VAR DatingMatch_Dask = false
VAR DatingMatch_Mib = false
VAR DatingMatch_GymChen = false
VAR DatingMatch_Wenwen = false
VAR DatingMatch_Prince = false
VAR DatingMe_NightMarket = false
VAR DatingMe_Honest = false
VAR DatingMe_Designer = false
VAR DatingMe_ShowsUp = false
VAR DatingMe_Zorbo = false

-> tavo_w09

=== function apply_week_start()
{ DatingMe_Honest:
    ~ Openness += 1
    ~ Achievement_SaidItOutLoud = true
}

// ---- Tavo matched
=== tavo_w09 ===
~ apply_week_start()
{ not DatingMatch_Tavo or AppSeen_Tavo:
    -> wemble_w09
}
~ Aff_Tavo += 2
~ AppSeen_Tavo = true
wait #Text #40901001 #50901001 #2001002 #None #None #None #2001002
we matched?? #Text #40901002 #50901002 #2001002 #None #None #None #2001002
ok in my defence the drummer made my profile #Text #40901003 #50901003 #2001002 #None #None #None #2001002
he says a band needs a singer people can find #Text #40901004 #50901004 #2001002 #None #None #None #2001002
{ DatingMe_Honest:
    you carry the juice huh #Text #40901005 #50901005 #2001002 #None #None #None #2001002
    i can carry a conversation #Text #40901006 #50901006 #2001002 #None #None #None #2001002
    mostly in lyrics~ #Text #40901007 #50901007 #2001002 #None #None #None #2001002
}
* so you swiped right on your poster designer #Text #40901101 #50901101 #2001001 #None #None #None #2001002
    i swiped before i saw it was you #Text #40901008 #50901008 #2001002 #None #None #None #2001002
    then i saw #Text #40901009 #50901009 #2001002 #None #None #None #2001002
    and didn't swipe back 🎧 #Text #40901010 #50901010 #2001002 #None #None #None #2001002
* does this mean you'll be on time now #Text #40901102 #50901102 #2001001 #None #None #None #2001002
    i was early for the swipe #Text #40901011 #50901011 #2001002 #None #None #None #2001002
    that has to count for something~ #Text #40901012 #50901012 #2001002 #None #None #None #2001002
* Leave it on read #OptionHidden #40901103 #50901103 #2001001 #None #None #None #2001002
    ok #Text #40901013 #50901013 #2001002 #None #None #None #2001002
    no pressure #Text #40901014 #50901014 #2001002 #None #None #None #2001002
    the app says you're "active now" and honestly that's enough 🌙 #Text #40901015 #50901015 #2001002 #None #None #None #2001002
- -> wemble_w09

// ---- Wemble matched
=== wemble_w09 ===
{ not DatingMatch_Wemble or AppSeen_Wemble:
    -> rell_w09
}
~ Aff_Wemble += 2
~ AppSeen_Wemble = true
PIM WE MATCHED??? #Text #40902001 #50902001 #2001003 #None #None #None #2001003
I JOINED FOR RESERCH #Text #40902002 #50902002 #2001003 #None #None #None #2001003
RESEARCH* #Text #40902003 #50902003 #2001003 #None #None #None #2001003
UNCLE WANTS A DATE NIGHT AT THE HALL SO I AM FINDING OUT WHAT DATES EAT 🦐 #Text #40902004 #50902004 #2001003 #None #None #None #2001003
{ DatingMe_Honest:
    ALSO I READ YOUR PROFILE. TYPE 1. I KNEW THAT ALREADY. I WEIGHED YOUR RICE #Text #40902005 #50902005 #2001003 #None #None #None #2001003
    I CARRY JUICE NOW TOO. TWO BOXES. WE ARE A JUICE FAMILY #Text #40902006 #50902006 #2001003 #None #None #None #2001003
}
* so what do dates eat #Text #40902101 #50902101 #2001001 #None #None #None #2001003
    SHRIMP. THE ANSWER IS ALWAYS SHRIMP #Text #40902007 #50902007 #2001003 #None #None #None #2001003
    BUT I WILL COUNT THE CARBS IN THE DIPPING SAUCE. SCIENCE 💯 #Text #40902008 #50902008 #2001003 #None #None #None #2001003
* you're the only match who sent a food photo first #Text #40902102 #50902102 #2001001 #None #None #None #2001003
    THAT IS MY LOVE LANGUAGE #Text #40902009 #50902009 #2001003 #None #None #None #2001003
    ALSO MY ONLY LANGUAGE #Text #40902010 #50902010 #2001003 #None #None #None #2001003
* Leave it on read #OptionHidden #40902103 #50902103 #2001001 #None #None #None #2001003
    OK NO PRESSURE. THE SHRIMP WILL WAIT #Text #40902011 #50902011 #2001003 #None #None #None #2001003
    ACTUALLY SHRIMP DON'T WAIT. BUT I DO #Text #40902012 #50902012 #2001003 #None #None #None #2001003
- -> rell_w09

// ---- Rell matched
=== rell_w09 ===
{ not DatingMatch_Rell or AppSeen_Rell:
    -> dask_w09
}
~ Aff_Rell += 2
~ AppSeen_Rell = true
We matched. #Text #40903001 #50903001 #2001004 #None #None #None #2001004
Before you ask: Zorbo made my profile. She used my graduation photo. #Text #40903002 #50903002 #2001004 #None #None #None #2001004
My mother says pharmacists should marry pharmacists. I joined to prove her wrong with a larger sample. #Text #40903003 #50903003 #2001004 #None #None #None #2001004
{ DatingMe_Honest:
    I read your profile line. #Text #40903004 #50903004 #2001004 #None #None #None #2001004
    It's accurate, and it's yours. Both matter. #Text #40903005 #50903005 #2001004 #None #None #None #2001004
}
* dating my pharmacist feels like a conflict of interest #Text #40903101 #50903101 #2001001 #None #None #None #2001004
    I'm off duty on this app. #Text #40903006 #50903006 #2001004 #None #None #None #2001004
    Mostly. Did you eat dinner. #Text #40903007 #50903007 #2001004 #None #None #None #2001004
* i didn't think you'd swipe on me #Text #40903102 #50903102 #2001001 #None #None #None #2001004
    I swiped because it was you. #Text #40903008 #50903008 #2001004 #None #None #None #2001004
    That's all the reasoning I have. It's unusual for me. #Text #40903009 #50903009 #2001004 #None #None #None #2001004
* Leave it on read #OptionHidden #40903103 #50903103 #2001001 #None #None #None #2001004
    Understood. The counter is open all night if you want to talk about anything else. #Text #40903010 #50903010 #2001004 #None #None #None #2001004
- -> dask_w09

// ---- Dask matched
=== dask_w09 ===
{ not DatingMatch_Dask or AppSeen_Dask:
    -> mib_w09
}
~ Aff_Dask += 2
~ AppSeen_Dask = true
Good evening, Pim. It appears we have matched. #Text #40904001 #50904001 #2001005 #None #None #None #2001005
For transparency, why I joined: 1. My father asked about "prospects" at dinner. 2. Zorbo called it a low-cost experiment. 3. I made a list of pros and cons. The pros won, 4 to 3. #Text #40904002 #50904002 #2001005 #None #None #None #2001005
You were not on the list. You are a revision. #Text #40904003 #50904003 #2001005 #None #None #None #2001005
{ DatingMe_Honest:
    Your profile line is the only accurate sentence on this application. I checked the others. #Text #40904004 #50904004 #2001005 #None #None #None #2001005
}
* what were the three cons #Text #40904101 #50904101 #2001001 #None #None #None #2001005
    1. Photographs. 2. Small talk. 3. A man who calls himself a prince. #Text #40904005 #50904005 #2001005 #None #None #None #2001005
    Item 3 was added on Tuesday. #Text #40904006 #50904006 #2001005 #None #None #None #2001005
* a revision. i'm honoured #Text #40904102 #50904102 #2001001 #None #None #None #2001005
    You should be. I rarely revise. #Text #40904007 #50904007 #2001005 #None #None #None #2001005
    🙂 #Text #40904008 #50904008 #2001005 #None #None #None #2001005
* Leave it on read #OptionHidden #40904103 #50904103 #2001001 #None #None #None #2001005
    Noted. The offer of a second coffee stands, with no deadline. #Text #40904009 #50904009 #2001005 #None #None #None #2001005
- -> mib_w09

// ---- Mib matched
=== mib_w09 ===
{ not DatingMatch_Mib or AppSeen_Mib:
    -> gymchen_w09
}
~ Aff_Mib += 2
~ AppSeen_Mib = true
PIM!! we matched?? #Text #40905001 #50905001 #2001006 #None #None #None #2001006
sooo awkward, sooo cute 🥺 #Text #40905002 #50905002 #2001006 #None #None #None #2001006
my pottery teacher said i need to get out of the kiln more #Text #40905003 #50905003 #2001006 #None #None #None #2001006
so i got out of the kiln and into the app?? #Text #40905004 #50905004 #2001006 #None #None #None #2001006
{ DatingMe_Honest:
    and your line!! you carry the juice!! #Text #40905005 #50905005 #2001006 #None #None #None #2001006
    i can carry the straws~ #Text #40905006 #50905006 #2001006 #None #None #None #2001006
}
* is this a tidecup loyalty scheme #Text #40905101 #50905101 #2001001 #None #None #None #2001006
    ten swipes and the eleventh latte is free!! #Text #40905007 #50905007 #2001006 #None #None #None #2001006
    i'm kidding. business is so slow i'd give you the eleventh anyway #Text #40905008 #50905008 #2001006 #None #None #None #2001006
* you look great in your profile photo #Text #40905102 #50905102 #2001001 #None #None #None #2001006
    it's the only photo where the cup isn't leaking in shot!! #Text #40905009 #50905009 #2001006 #None #None #None #2001006
* Leave it on read #OptionHidden #40905103 #50905103 #2001001 #None #None #None #2001006
    ok ok no pressure!! the corner table is still yours~ #Text #40905010 #50905010 #2001006 #None #None #None #2001006
- -> gymchen_w09

// ---- Snack Council: Thursday's night market, and a low in the middle of it
=== council_w09 ===
THURSDAY. GARDEN NIGHT MARKET. I HAVE A ROUTE #Text #40906001 #50906001 #2001003 #None #None #None #2002002
STINKY TOFU, CORN, FRIED MILK, REPEAT UNTIL DEAD 🔥 #Text #40906002 #50906002 #2001003 #None #None #None #2002002
so. the app. who matched. i installed it, i deserve a report #Text #40906003 #50906003 #2001007 #None #None #None #2002002
* one stranger, and people you know #Text #40906101 #50906101 #2001001 #None #None #None #2002002
    people WE know??? #Text #40906004 #50906004 #2001007 #None #None #None #2002002
    i'm not asking who. i'm asking who #Text #40906005 #50906005 #2001007 #None #None #None #2002002
* the app is between me and the app #Text #40906102 #50906102 #2001001 #None #None #None #2002002
    coward #Text #40906006 #50906006 #2001007 #None #None #None #2002002
    a coward with matches though. i can smell it #Text #40906007 #50906007 #2001007 #None #None #None #2002002
- I'll meet you at the corn stall. My shift starts at ten. #Text #40906008 #50906008 #2001004 #None #None #None #2002002
bringing the new cups!! they only leak a tiny bit #Text #40906009 #50906009 #2001006 #None #None #None #2002002
WHERE IS PIM. WE ARE AT THE FRIED MILK #Text #40906011 #50906011 #2001003 #None #None #None #2002002
pim has been staring at the corn for five minutes #Text #40906012 #50906012 #2001007 #None #None #None #2002002
the corn isn't even moving bro #Text #40906013 #50906013 #2001007 #None #None #None #2002002
* I'm low. I need sugar. Now. #Text #40906103 #50906103 #2001001 #None #None #None #2002002
    ~ Openness += 1
    ~ Achievement_FifteenFifteen = true
    ~ DivertW09_AskHelp = true
    -> council_w09_juice
* just tired. go ahead, i'll catch up #Text #40906104 #50906104 #2001001 #None #None #None #2002002
    ~ Aff_Rell += 1
    -> council_w09_tired

= council_w09_juice
JUICE #Text #40906014 #50906014 #2001003 #None #None #None #2002002
i have a juice box and zero chill #Text #40906015 #50906015 #2001007 #None #None #None #2002002
Apple juice, 15 grams. Sit on the kerb. We check again in 15 minutes. #Text #40906016 #50906016 #2001004 #None #None #None #2002002
three juices. you have three juices now #Text #40906017 #50906017 #2001006 #None #None #None #2002002
* drinking one. holding two. ranking all three #Text #40906105 #50906105 #2001001 #None #None #None #2002002
    wemble's is warm. he's been keeping it in his pocket since september #Text #40906018 #50906018 #2001007 #None #None #None #2002002
    FOR EMERGENCIES 💯 #Text #40906019 #50906019 #2001003 #None #None #None #2002002
* sorry. i ruined the route #Text #40906106 #50906106 #2001001 #None #None #None #2002002
    The route is fine. We have 15 minutes and a kerb. That's a route. #Text #40906020 #50906020 #2001004 #None #None #None #2002002
- fifteen minutes later #Empty #40906021 #0 #2001004 #None #None #None #2002002
Recheck. #Text #40906022 #50906022 #2001004 #None #None #None #2002002
* it's up. i'm ok. thank you Zorbo, you ran first #Text #40906107 #50906107 #2001001 #None #None #2001007 #2002002
    ~ Aff_Zorbo += 1
    i ran into a grandma. she's fine. she gave me a pear #Text #40906023 #50906023 #2001007 #None #None #None #2002002
* it's up. thank you Wemble, the pocket juice worked #Text #40906108 #50906108 #2001001 #None #None #2001003 #2002002
    ~ Aff_Wemble += 1
    I WILL NEVER WASH THAT POCKET #Text #40906024 #50906024 #2001003 #None #None #None #2002002
* it's up. thank you Rell, that was textbook #Text #40906109 #50906109 #2001001 #None #None #2001004 #2002002
    ~ Aff_Rell += 1
    It was your textbook. You're the one who said it out loud. #Text #40906025 #50906025 #2001004 #None #None #None #2002002
- -> council_w09_end

= council_w09_tired
You're not tired. You put the corn down and you're sweating in October. #Text #40906026 #50906026 #2001004 #None #None #None #2002002
I'm at the stall. Sit. Here's a juice. #Text #40906027 #50906027 #2001004 #None #None #None #2002002
wait what. pim? #Text #40906028 #50906028 #2001007 #None #None #None #2002002
* ok. low. she's right. sorry #Text #40906110 #50906110 #2001001 #None #None #None #2002002
    Don't be sorry. Be sitting. #Text #40906029 #50906029 #2001004 #None #None #None #2002002
* don't tell my mom #Text #40906111 #50906111 #2001001 #None #None #None #2002002
    I'm not telling your mom. I'm telling you to drink. #Text #40906030 #50906030 #2001004 #None #None #None #2002002
- next time just say it. we literally have snacks in the name #Text #40906031 #50906031 #2001007 #None #None #None #2002002
-> council_w09_end

= council_w09_end
OK. FRIED MILK ROUND TWO. PIM PICKS #Text #40906032 #50906032 #2001003 #None #None #None #2002002
POSTING THE GROUP PHOTO. NOBODY LOOK AT THE JUICE #Text #40906033 #50906033 #2001003 #None #None #None #2002002
{ DatingMatch_Prince:
    ok but i need to know about the prince #Text #40906034 #50906034 #2001007 #None #None #None #2002002
- else:
    ok but i need to know who swiped first #Text #40906035 #50906035 #2001007 #None #None #None #2002002
}
~ thread_done(2)
-> END

// ---- Gym Chen, the stranger who is kind
=== gymchen_w09 ===
{ not DatingMatch_GymChen:
    -> prince_w09
}
hey! saw your profile 💪 #Text #40907001 #50907001 #2004009 #None #None #None #2004009
{ DatingMe_Honest:
    honest question, no pressure. if we go for a run, what should i know? for your sugar, i mean #Text #40907002 #50907002 #2004009 #None #None #None #2004009
- else:
    you design menus? my gym's smoothie board is a crime. just saying #Text #40907003 #50907003 #2004009 #None #None #None #2004009
}
* carry a juice, don't panic #Text #40907101 #50907101 #2001001 #None #None #None #2004009
    juice and no panic. i can do at least one of those #Text #40907004 #50907004 #2004009 #None #None #None #2004009
    i'll bring two juices then. one for the panic 😂 #Text #40907005 #50907005 #2004009 #None #None #None #2004009
* you're sweet. i'm not really dating yet #Text #40907102 #50907102 #2001001 #None #None #None #2004009
    no worries at all. good luck out there 👍 #Text #40907006 #50907006 #2004009 #None #None #None #2004009
    and if the smoothie board ever needs a designer, you know where the gym is #Text #40907007 #50907007 #2004009 #None #None #None #2004009
- -> prince_w09

// ---- Prince Alaric, the stranger who wants game points
=== prince_w09 ===
{ not DatingMatch_Prince:
    -> council_w09
}
Greetings, fair Pim. #Text #40908001 #50908001 #2004011 #None #None #None #2004011
I am Alaric, exiled crown prince of a small European kingdom. #Text #40908002 #50908002 #2004011 #None #None #None #2004011
My royal accounts are frozen. For a small gift of 5,000 game points, I can restore my throne and we shall rule together. #Text #40908003 #50908003 #2004011 #None #None #None #2004011
* your highness, your profile says you're 3 km away in Yongkang #Text #40908101 #50908101 #2001001 #None #None #None #2004011
    The palace has many branches. 2,000 points, then. #Text #40908004 #50908004 #2004011 #None #None #None #2004011
    -> prince_w09_haggle
* Report him #OptionHidden #40908104 #50908104 #2001001 #None #None #None #2004011
    Fair Pim? The royal treasury awaits your #Text #40908008 #50908008 #2004011 #None #None #None #2004011
- -> council_w09

= prince_w09_haggle
* i'll pay in douhua coupons. one stamp short of free #Text #40908102 #50908102 #2001001 #None #None #None #2004011
    The crown accepts. Where do I collect. #Text #40908005 #50908005 #2004011 #None #None #None #2004011
    Hello? Fair Pim? #Text #40908006 #50908006 #2004011 #None #None #None #2004011
* Report him #OptionHidden #40908103 #50908103 #2001001 #None #None #None #2004011
    Fair Pim, the royal treasury awa #Text #40908007 #50908007 #2004011 #None #None #None #2004011
- -> council_w09

// ---- Family: Mom has heard about the app
=== family_w09 ===
Pim Zorbo says you have a dating soft where 🙏🌹 is it safe. Auntie Lin's daughter met a prints on there and he wanted money period #Text #40909001 #50909001 #2001008 #None #None #None #2002001
bruh mom it's called an app. and it's prince #Text #40909002 #50909002 #2001011 #None #None #None #2002001
Received. #Text #40909003 #50909003 #2001009 #None #None #None #2002001
* { DatingMatch_Prince } it's safe, mom. i have a prince too. he wants 5,000 points #Text #40909101 #50909101 #2001001 #None #None #None #2002001
    DO NOT GIVE THE PRINTS POINTS 🙏🙏 #Text #40909004 #50909004 #2001008 #None #None #None #2002001
    Dad says he will drive to the palace. #Text #40909005 #50909005 #2001008 #None #None #None #2002001
    OK. #Text #40909006 #50909006 #2001009 #None #None #None #2002001
* { not DatingMatch_Prince } it's safe, mom. nobody's asked me for money. yet #Text #40909104 #50909104 #2001001 #None #None #None #2002001
    YET?? 🙏 Mom will check the soft where every night period Beno show Mom where is the soft where #Text #40909012 #50909012 #2001008 #None #None #None #2002001
    bruh. software. she means the app. she means your phone #Text #40909013 #50909013 #2001011 #None #None #None #2002001
* it's just zorbo's experiment. nothing serious #Text #40909102 #50909102 #2001001 #None #None #None #2002001
    Experiment. That is how your grandpa started too. #Text #40909007 #50909007 #2001010 #None #None #None #2002001
    he "tested" Ama's douhua every day for a year. that's the family legend #Text #40909008 #50909008 #2001011 #None #None #None #2002001
* Leave it on read #OptionHidden #40909103 #50909103 #2001001 #None #None #None #2002001
    Read means yes. OK 🌹 #Text #40909009 #50909009 #2001008 #None #None #None #2002001
- Bring them to the stall. Ama will look at their face. #Text #40909010 #50909010 #2001010 #None #None #None #2002001
she means she'll judge their douhua order #Text #40909011 #50909011 #2001011 #None #None #None #2002001
~ thread_done(2)
-> END

// ---- Side flows of DivertW09_AskHelp: three juices at once. They go to 1:1 rooms whose threads
// have ended by the time the market starts (the default flow visits them first).
=== zorbo_w09_juice ===
update: i bought a juice box at every stall we passed. i have six now #Text #40991001 #50991001 #2001007 #None #None #None #2001007
they're in your bag. don't argue, you lost the right when you stared at corn #Text #40991002 #50991002 #2001007 #None #None #None #2001007
-> END

=== wemble_w09_juice ===
I PUT JUICE IN THE HALL FRIDGE. TOP SHELF. IT SAYS PIM ON IT #Text #40992001 #50992001 #2001003 #None #None #None #2001003
UNCLE ASKED WHY. I SAID FOR A VIP. HE SAID WHO. I SAID YOU. HE SAID OK 🦐 #Text #40992002 #50992002 #2001003 #None #None #None #2001003
-> END

=== rell_w09_juice ===
That was 15 and 15, in public, on the first try. #Text #40993001 #50993001 #2001004 #None #None #None #2001004
Most people wait until they faint to ask. You asked. #Text #40993002 #50993002 #2001004 #None #None #None #2001004
I put a juice box under your scooter seat. Don't drink it because it's hot out. #Text #40993003 #50993003 #2001004 #None #None #None #2001004
-> END

// ---- Side flow of the market poll: "everything". Beno's room has no thread this week.
=== beno_w09_vote ===
bruh you voted "everything" on a public poll #Text #40994001 #50994001 #2001011 #None #None #None #2001011
mom saw. she's counting the carbs in "everything" now. good luck #Text #40994002 #50994002 #2001011 #None #None #None #2001011
-> END
