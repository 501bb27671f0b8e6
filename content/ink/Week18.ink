# WeekStart dask_w18
# WeekStart rell_w18
# WeekStart mib_w18
# DivertW18_Yes council_w18_scream family_w18_news
# Vote3180153 beno_w18_vote

// Week 18, 5-11 December 2021: Lanterns. Lantern night on the canal on Saturday: the lane's shops
// hang a rabbit, a shrimp, a capybara and a cup, and the town votes. Pim walks it with the person
// invited last week (Invitee 1-5), who asks afterwards, by text from the corner of Lane 27, "what
// are we?"; "yes" makes them the love (DateLoveConfirmed_X, LoveLocked) and the trip is talked over
// with them, "not yet" keeps them a friend, warmly, and the trip becomes Ama's: her brother's
// fields in the East Rift Valley. With no invitee (0) Pim walks with Ama and Mom. The last
// keepsakes route here: Dask's stitched wallet, Rell's rabbit pouch from her zine stall, Mib's cup
// from the kiln.
// The default flow is the family's room, the to-do recaps of Tavo and Zorbo, the council, then
// the night. Dask, Rell and Mib have threads of their own; when one of them is the invitee, that
// thread ends at once and the default flow plays their part before the ask, so the ask always
// comes last, after the family and the council have finished, and the side flows of the yes (the
// council's room, Mom's own chat) never land in a room that waits for an answer.
INCLUDE globals.ink

VAR Week = 18
VAR Threads = 0
VAR DivertW18_Yes = false
VAR TodoWeek18_F1 = false
VAR TodoWeek18_F2 = false
VAR TodoWeek18_F3 = false
VAR TodoWeek18_Tavo = false
VAR TodoWeek18_Wemble = false
VAR TodoWeek18_Rell = false
VAR TodoWeek18_Dask = false
VAR TodoWeek18_Mib = false
VAR TodoWeek18_Zorbo = false

-> family_w18

// Each friend the player made time for last week is a little closer; the three-month blood test
// counts as looking after yourself.
=== function apply_week_start()
{ TodoWeek18_F2:
    ~ SelfCare += 1
}
{ TodoWeek18_Tavo:
    ~ Aff_Tavo += 1
}
{ TodoWeek18_Wemble:
    ~ Aff_Wemble += 1
}
{ TodoWeek18_Rell:
    ~ Aff_Rell += 1
}
{ TodoWeek18_Dask:
    ~ Aff_Dask += 1
}
{ TodoWeek18_Mib:
    ~ Aff_Mib += 1
}
{ TodoWeek18_Zorbo:
    ~ Aff_Zorbo += 1
}

// Yes: one love, locked, and the council and Mom find out.
=== function say_yes(who)
{ who:
- 1: ~ DateLoveConfirmed_Tavo = true
- 2: ~ DateLoveConfirmed_Wemble = true
- 3: ~ DateLoveConfirmed_Rell = true
- 4: ~ DateLoveConfirmed_Dask = true
- 5: ~ DateLoveConfirmed_Mib = true
}
~ LoveLocked = true
~ Achievement_SaidYes = true
~ DivertW18_Yes = true

// ---- Family: the to-dos, the lantern night, and who Pim is walking with
=== family_w18 ===
~ apply_week_start()
{ TodoWeek18_F1:
    the family photo #Image #41801001 #0 #2001009 #LanternFamily #None #None #2002001
    Photo studio on Ximen Road. 3 outfits, 40 minutes, 1 photo. Received. #Text #41801002 #51801002 #2001009 #None #None #None #2002001
    bruh ama made him take it again because my elbow was covering her jade #Text #41801003 #51801003 #2001011 #None #None #None #2002001
    The jade is the point of the photo. #Text #41801004 #51801004 #2001010 #None #None #None #2002001
}
{ TodoWeek18_F2:
    Pim's three month blood best came back, the doctor said good two times, Mom heard both times and wrote it on the calendar in red period 🙏🌹 #Text #41801005 #51801005 #2001008 #None #None #None #2002001
}
{ TodoWeek18_F3:
    pim has 31 tabs open about trains. i counted. i read everything in this house #Text #41801006 #51801006 #2001011 #None #None #None #2002001
    Which one has my brother's rice in it. #Text #41801007 #51801007 #2001010 #None #None #None #2002001
}
Good morning, stay blessed. Saturday is lantern night. Ama is going. Ama's knees are also going. #Text #41801008 #51801008 #2001010 #None #None #None #2002001
The doctor says Ama's sugar is also good. Last week's scare was nothing. Ama and the grandchild, both good. #Text #41801009 #51801009 #2001010 #None #None #None #2002001
* ama. we're a team now. team good numbers #Text #41801101 #51801101 #2001001 #None #None #None #2002001
    Team. Ama likes team. Ama is the captain. #Text #41801010 #51801010 #2001010 #None #None #None #2002001
* ama, please don't start comparing numbers with me #Text #41801102 #51801102 #2001001 #None #None #None #2002001
    Ama already started. Ama is winning. #Text #41801011 #51801011 #2001010 #None #None #None #2002001
* Leave it on read #OptionHidden #41801103 #51801103 #2001001 #None #None #None #2002001
    Pim is shy period Ama is proud, Ama printed the report and put it in the altar drawer 🌹 #Text #41801012 #51801012 #2001008 #None #None #None #2002001
- Pim, the auntie at the tempo says you have somebody for the lantern night, who is the lucky won, Mom will not tell anybody only Ama period 🙏🌹 #Text #41801013 #51801013 #2001008 #None #None #None #2002001
{ Invitee == 0:
    -> family_w18_ama
- else:
    -> family_w18_who
}

= family_w18_ama
* ama. she asked me first. in 1997 #Text #41801104 #51801104 #2001001 #None #None #None #2002001
    Ama asked first. Ama is always first. #Text #41801014 #51801014 #2001010 #None #None #None #2002001
* you two. if you'll have me #Text #41801105 #51801105 #2001001 #None #None #None #2002001
    Have you?? Mom has you since 1997 😭🌹 #Text #41801015 #51801015 #2001008 #None #None #None #2002001
* Leave it on read #OptionHidden #41801106 #51801106 #2001001 #None #None #None #2002001
    Read and no answer. That means Ama. #Text #41801016 #51801016 #2001010 #None #None #None #2002001
- Dad will drive to the canal, park on the red line and wait. Received. #Text #41801017 #51801017 #2001009 #None #None #None #2002001
-> visits_w18

= family_w18_who
* a secret. like ama's syrup #Text #41801107 #51801107 #2001001 #None #None #None #2002001
    Ama's syrup is not a secret. It is a hand. #Text #41801018 #51801018 #2001010 #None #None #None #2002001
    Mom will find out period Mom always finds out 🌹 #Text #41801019 #51801019 #2001008 #None #None #None #2002001
* someone who shows up. that's all you get #Text #41801108 #51801108 #2001001 #None #None #None #2002001
    Showing up is good. Dad has shown up for 30 years. Received. #Text #41801020 #51801020 #2001009 #None #None #None #2002001
* mom. no #Text #41801109 #51801109 #2001001 #None #None #None #2002001
    OK Mom will ask Beno #Text #41801021 #51801021 #2001008 #None #None #None #2002001
    i know nothing. i read leaflets, not hearts #Text #41801022 #51801022 #2001011 #None #None #None #2002001
- Ama says one thing, then Ama goes to sleep. #Text #41801023 #51801023 #2001010 #None #None #None #2002001
Whoever it is, bring them past the stall. Ama will look at the face. #Text #41801024 #51801024 #2001010 #None #None #None #2002001
-> visits_w18

// The to-do recaps of friends with no thread this week, on the way to the council.
=== visits_w18 ===
{ TodoWeek18_Tavo and Invitee != 1:
    -> tavo_w18.studio ->
}
{ TodoWeek18_Zorbo:
    -> zorbo_w18 ->
}
-> council_w18

// ---- Council: four lanterns, one vote each, and the question of Saturday
=== council_w18 ===
OK LISTEN #Text #41802001 #51802001 #2001003 #None #None #None #2002002
THE SHRIMP LANTERN IS 2 METRES. UNCLE SAYS 1.5. UNCLE IS WRONG, I MEASRUED IT WITH MY ARMS #Text #41802002 #51802002 #2001003 #None #None #None #2002002
{ TodoWeek18_Wemble:
    ALSO HARBOUR SCOUTING RECAP: 5 AM, THE VAN, YOU SLEPT, I SCOUTED. THE HARBOUR HAS A BREAKFAST PLACE THAT OPENS AT 5:30. THIS IS IMPORTANT INFORMATION 🦐 #Text #41802003 #51802003 #2001003 #None #None #None #2002002
}
the cup lantern is up!! it's a latte. it leans a bit. that's its personality~ #Text #41802004 #51802004 #2001006 #None #None #None #2002002
The rabbit lantern is Moonwell's. I'm not allowed to vote for it. I've been told twice. #Text #41802005 #51802005 #2001004 #None #None #None #2002002
{ ZorboFight != 2:
    the capybara lantern has a real orange on its head. it's rotting. it's art #Text #41802006 #51802006 #2001007 #None #None #None #2002002
    vote capybara or i'll know #Text #41802007 #51802007 #2001007 #None #None #None #2002002
}
* shrimp. obviously. wemble measured it with his body #Text #41802101 #51802101 #2001001 #None #None #None #2002002
    ~ Aff_Wemble += 1
    MY BODY IS A RULER NOW. THANK YOU FOR YOUR SERVICE 💯 #Text #41802008 #51802008 #2001003 #None #None #None #2002002
* the cup. it leans like me after 10 pm #Text #41802102 #51802102 #2001001 #None #None #None #2002002
    ~ Aff_Mib += 1
    a leaning lantern for a leaning person!! we're matching 🥺 #Text #41802009 #51802009 #2001006 #None #None #None #2002002
* i'm voting rabbit so rell doesn't have to #Text #41802103 #51802103 #2001001 #None #None #None #2002002
    ~ Aff_Rell += 1
    That's a loophole. I'm a pharmacist, I love a loophole. #Text #41802010 #51802010 #2001004 #None #None #None #2002002
- Also: the machine has a hot row for winter now. I need a ranking for the restock order. #Text #41802011 #51802011 #2001004 #None #None #None #2002002
* hot cocoa. 24 g. worth every gram #Text #41802104 #51802104 #2001001 #None #None #None #2002002
    On the order. You know your grams better than the machine does now. #Text #41802012 #51802012 #2001004 #None #None #None #2002002
    PIM SAID GRAMS LIKE A SCIENTIST. I TAUGHT THAT 💯 #Text #41802013 #51802013 #2001003 #None #None #None #2002002
* the blue one. even in december. it's tradition #Text #41802105 #51802105 #2001001 #None #None #None #2002002
    The blue one isn't in the hot row. It will never be in the hot row. #Text #41802014 #51802014 #2001004 #None #None #None #2002002
    i'll microwave one for you~ please don't let me microwave one for you #Text #41802015 #51802015 #2001006 #None #None #None #2002002
* hot milk tea. ama says it counts as a blanket #Text #41802106 #51802106 #2001001 #None #None #None #2002002
    Milk tea, first place. Ama has never been wrong about blankets. #Text #41802016 #51802016 #2001004 #None #None #None #2002002
- WHO ARE YOU WALKING WITH ON SATURDAY. ASKING FOR THE WHOLE HALL #Text #41802017 #51802017 #2001003 #None #None #None #2002002
{ Invitee:
- 1:
    TAVO CAME TO THE HALL AND ASKED IF SHRIMP LANTERNS ARE ROMANTIC. I SAID YES. WAS THAT WRONG #Text #41802018 #51802018 #2001003 #None #None #None #2002002
- 2:
    wemble... it's you?? you've been ironing a shirt since tuesday~ #Text #41802019 #51802019 #2001006 #None #None #None #2002002
    I KNOW. I WANTED TO HEAR IT 🔥 #Text #41802020 #51802020 #2001003 #None #None #None #2002002
- 3:
    rell is typing... rell has been typing for a whole minute~ #Text #41802021 #51802021 #2001006 #None #None #None #2002002
    I'm not typing. I'm thinking with my thumbs on the keys. #Text #41802022 #51802022 #2001004 #None #None #None #2002002
- 4:
    Dask came to the counter to ask when the canal lanterns are lit. I said 18:00. She wrote it down. Twice. #Text #41802023 #51802023 #2001004 #None #None #None #2002002
- 5:
    i'm just going to sit here and say nothing. nothing!! ✨ #Text #41802024 #51802024 #2001006 #None #None #None #2002002
- else:
    is it ama?? please say it's ama~ #Text #41802025 #51802025 #2001006 #None #None #None #2002002
}
* { Invitee == 0 } ama and mom. best date in tainan, she brings snacks #Text #41802107 #51802107 #2001001 #None #None #None #2002002
    CONFIRMED BEST DATE. AMA'S ELBOWS CLEAR A CROWD IN 3 SECONDS #Text #41802026 #51802026 #2001003 #None #None #None #2002002
* { Invitee == 0 } my family. i want to watch ama watch the lanterns #Text #41802108 #51802108 #2001001 #None #None #None #2002002
    pim that's the softest sentence this group has ever had 🥺 #Text #41802027 #51802027 #2001006 #None #None #None #2002002
* { Invitee > 0 } guess. wrong answers get no douhua #Text #41802109 #51802109 #2001001 #None #None #None #2002002
    { Invitee == 2:
        IT'S ME. I'M NOT GUESSING. I'M STATING 🦐 #Text #41802028 #51802028 #2001003 #None #None #None #2002002
    - else:
        IS IT A SHRIMP. IT'S NOT A SHRIMP. I'M JUST HOPING #Text #41802029 #51802029 #2001003 #None #None #None #2002002
    }
* { Invitee > 0 } someone who asked what i'm scared of, and stayed for the answer #Text #41802110 #51802110 #2001001 #None #None #None #2002002
    That's a good answer. It isn't an answer, but it's a good one. #Text #41802030 #51802030 #2001004 #None #None #None #2002002
* Leave it on read #OptionHidden #41802111 #51802111 #2001001 #None #None #None #2002002
    PIM LEFT US ON READ. THIS MEANS IT'S SERIOUS #Text #41802031 #51802031 #2001003 #None #None #None #2002002
-
{ ZorboFight != 2:
    bro we'll all be on the same canal. it's 1.8 km. there's nowhere to hide #Text #41802032 #51802032 #2001007 #None #None #None #2002002
}
{ Invitee == 3:
    Whoever's walking: the path is 1.8 km, there's a 7-Eleven at each end, and I have Saturday off. First one since June. #Text #41802033 #51802033 #2001004 #None #None #None #2002002
- else:
    Whoever's walking: the path is 1.8 km, there's a 7-Eleven at each end, and I'm at the counter from 22:00 if anyone runs out of juice. #Text #41802034 #51802034 #2001004 #None #None #None #2002002
}
-> night_w18

// ---- The night: the invitee's part, or the walk with Ama and Mom
=== night_w18 ===
{ Invitee:
- 1: -> tavo_w18.ask
- 2: -> wemble_w18
- 3: -> rell_w18.zine
- 4: -> dask_w18.talk
- 5: -> mib_w18.kiln
- else: -> family_w18_walk
}

// The default flow's end: the fourth required thread.
=== night_w18_end ===
~ thread_done(4)
-> END

// ---- Tavo: the studio night recap, and after the lanterns, the question from the corner of Lane 27
=== tavo_w18 ===
= studio
studio night recap~ #Text #41803001 #51803001 #2001002 #None #None #None #2001002
you sat on the amp case for four hours and said "again" eleven times #Text #41803002 #51803002 #2001002 #None #None #None #2001002
track 4 is better because of the eleventh 🎧 #Text #41803003 #51803003 #2001002 #None #None #None #2001002
->->

= ask
{ TodoWeek18_Tavo:
    -> studio ->
}
ok i walked you to the stall #Text #41803004 #51803004 #2001002 #None #None #None #2001002
then i stood on the corner of lane 27 for ten minutes #Text #41803005 #51803005 #2001002 #None #None #None #2001002
your ama looked at my face through the window #Text #41803006 #51803006 #2001002 #None #None #None #2001002
i think i passed? #Text #41803007 #51803007 #2001002 #None #None #None #2001002
* she gave you the nod. that's a five-star review #Text #41803101 #51803101 #2001001 #None #None #None #2001002
    a five-star review from ama #Text #41803008 #51803008 #2001002 #None #None #None #2001002
    that's going on the EP cover~ #Text #41803009 #51803009 #2001002 #None #None #None #2001002
* you were early tonight. i noticed #Text #41803102 #51803102 #2001001 #None #None #None #2001002
    ~ Aff_Tavo += 1
    17:40 for 18:00 #Text #41803010 #51803010 #2001002 #None #None #None #2001002
    i want it on the record #Text #41803011 #51803011 #2001002 #None #None #None #2001002
* Leave it on read #OptionHidden #41803103 #51803103 #2001001 #None #None #None #2001002
    ok you're inside #Text #41803012 #51803012 #2001002 #None #None #None #2001002
    i'll say it to the lane then #Text #41803013 #51803013 #2001002 #None #None #None #2001002
- i didn't say the thing. on the canal #Text #41803014 #51803014 #2001002 #None #None #None #2001002
there were forty lanterns and a rotting orange and i lost my nerve #Text #41803015 #51803015 #2001002 #None #None #None #2001002
so. texting it. like a coward with good timing #Text #41803016 #51803016 #2001002 #None #None #None #2001002
what are we 🌙 #Text #41803017 #51803017 #2001002 #None #None #None #2001002
* yes. us. i was hoping you'd ask #Text #41803104 #51803104 #2001001 #None #None #None #2001002
    ~ say_yes(1)
    ok #Text #41803018 #51803018 #2001002 #None #None #None #2001002
    ok ok ok #Text #41803019 #51803019 #2001002 #None #None #None #2001002
    i'm on the corner of lane 27 screaming very quietly #Text #41803020 #51803020 #2001002 #None #None #None #2001002
    -> trip
* we're a duet. obviously. keep up #Text #41803105 #51803105 #2001001 #None #None #None #2001002
    ~ say_yes(1)
    a duet #Text #41803021 #51803021 #2001002 #None #None #None #2001002
    i've been writing the harmony since september #Text #41803022 #51803022 #2001002 #None #None #None #2001002
    -> trip
* not yet. can we stay like this a little longer #Text #41803106 #51803106 #2001001 #None #None #None #2001002
    ok~ #Text #41803023 #51803023 #2001002 #None #None #None #2001002
    that's not a no. i'm a musician, i know a rest from an ending #Text #41803024 #51803024 #2001002 #None #None #None #2001002
    the seat with your name on it stays. gold tape doesn't come off #Text #41803025 #51803025 #2001002 #None #None #None #2001002
    -> family_w18_home

= trip
the trip. after the cold #Text #41803026 #51803026 #2001002 #None #None #None #2001002
the east line. the coast train. one headphone each #Text #41803027 #51803027 #2001002 #None #None #None #2001002
i'll be at the station early. like suspiciously early #Text #41803028 #51803028 #2001002 #None #None #None #2001002
* the 6:12. i'm timing you #Text #41803107 #51803107 #2001001 #None #None #None #2001002
    time me. i want witnesses #Text #41803029 #51803029 #2001002 #None #None #None #2001002
* bring the song you haven't played me yet #Text #41803108 #51803108 #2001001 #None #None #None #2001002
    { TavoToken_Headphone:
        you've heard it. on the headphones. you haven't heard it finished #Text #41803032 #51803032 #2001002 #None #None #None #2001002
        the train gets the finished one. not before~ #Text #41803033 #51803033 #2001002 #None #None #None #2001002
    - else:
        it has a name. i'm not telling~ #Text #41803030 #51803030 #2001002 #None #None #None #2001002
        you'll hear it on the train. not before #Text #41803031 #51803031 #2001002 #None #None #None #2001002
    }
- -> night_w18_end

// ---- Wemble: the question, written on his hand
=== wemble_w18 ===
PIM. I HAVE A QUESTION. I WROTE IT ON MY HAND SO I WOULDN'T FORGET #Text #41804001 #51804001 #2001003 #None #None #None #2001003
THEN I WASHED MY HANDS AFTER THE SQUID. SO NOW IT IS ON MY HAND BUT BLURRY #Text #41804002 #51804002 #2001003 #None #None #None #2001003
* read me the blurry version #Text #41804101 #51804101 #2001001 #None #None #None #2001003
    IT SAYS "WHAT ARE WE". OR "WHAT ARE WEMBLE". BOTH ARE THE QUESTION #Text #41804003 #51804003 #2001003 #None #None #None #2001003
* you carried ama's thermos the whole canal. she's keeping you #Text #41804102 #51804102 #2001001 #None #None #None #2001003
    ~ Aff_Wemble += 1
    SHE GAVE ME A PEANUT FROM HER POCKET. IS THAT AN ENGAGEMENT #Text #41804004 #51804004 #2001003 #None #None #None #2001003
* Leave it on read #OptionHidden #41804103 #51804103 #2001001 #None #None #None #2001003
    OK YOU'RE READING. I CAN SEE THE READ. I AM ASKING ANYWAY #Text #41804005 #51804005 #2001003 #None #None #None #2001003
- WHAT ARE WE 🦐 #Text #41804006 #51804006 #2001003 #None #None #None #2001003
I AM NOT SARCASTIC. I NEVER AM. I AM REALLY ASKING #Text #41804007 #51804007 #2001003 #None #None #None #2001003
* yes. we're a we. i've wanted to say it all week #Text #41804104 #51804104 #2001001 #None #None #None #2001003
    ~ say_yes(2)
    I AM SCREAMING IN THE VAN #Text #41804008 #51804008 #2001003 #None #None #None #2001003
    UNCLE ASKED IF I SAW A GHOST. I SAID NO UNCLE, I SAW A FUTURE #Text #41804009 #51804009 #2001003 #None #None #None #2001003
    -> trip
* we're a shrimp and a person who feeds it. yes #Text #41804105 #51804105 #2001001 #None #None #None #2001003
    ~ say_yes(2)
    I ACCEPT. I AM THE ONE WHO FEEDS. YOU ARE THE SHRIMP. WAIT #Text #41804010 #51804010 #2001003 #None #None #None #2001003
    NO IT'S PERFECT. DON'T CHANGE IT 🔥 #Text #41804011 #51804011 #2001003 #None #None #None #2001003
    -> trip
* not yet. i want to be sure, you deserve sure #Text #41804106 #51804106 #2001001 #None #None #None #2001003
    OK. SURE IS GOOD. I LIKE SURE. I WEIGH THINGS TOO #Text #41804012 #51804012 #2001003 #None #None #None #2001003
    TABLE 4 BY THE HEATER IS STILL YOURS. IT WAS NEVER A CONDITION 💯 #Text #41804013 #51804013 #2001003 #None #None #None #2001003
    -> family_w18_home

= trip
OK. THE TRIP #Text #41804014 #51804014 #2001003 #None #None #None #2001003
{ TodoWeek18_Wemble:
    THE HARBOUR I SCOUTED. NORTH. DAWN. BREAKFAST AT 5:30 #Text #41804015 #51804015 #2001003 #None #None #None #2001003
- else:
    I WILL FIND A HARBOUR. NORTH. DAWN. WITH BREAKFAST. I AM GOING TO SCOUT IT #Text #41804016 #51804016 #2001003 #None #None #None #2001003
}
I AM BRINGING THE SCALE #Text #41804017 #51804017 #2001003 #None #None #None #2001003
* bring two rods. i'm catching something this time #Text #41804107 #51804107 #2001001 #None #None #None #2001003
    WE WILL CATCH NOTHING AND IT WILL BE THE BEST MORNING OF MY LIFE #Text #41804018 #51804018 #2001003 #None #None #None #2001003
* bring the scale and the juice. i'll bring me #Text #41804108 #51804108 #2001001 #None #None #None #2001003
    THE BEST LUGGAGE 💯 #Text #41804019 #51804019 #2001003 #None #None #None #2001003
- -> night_w18_end

// ---- Zorbo: the restock, in her own room (a to-do recap on the way to the council)
=== zorbo_w18 ===
{ ZorboFight == 2:
    restock day. you carried forty capybaras up three floors and didn't say anything #Text #41808001 #51808001 #2001007 #None #None #None #2001007
    i noticed. i'm still mad. but i noticed #Text #41808002 #51808002 #2001007 #None #None #None #2001007
- else:
    restock recap: 40 capybaras, 3 floors, 1 pim who said "this one looks like dask" about every single one #Text #41808003 #51808003 #2001007 #None #None #None #2001007
    they all look like dask bro. that's the brand #Text #41808004 #51808004 #2001007 #None #None #None #2001007
}
capybara waving #Sticker #41808005 #0 #2001007 #Sticker_CapybaraHi #None #None #2001007
->->

// ---- Family: the walk with Ama and Mom (no invitee), or home from the lanterns after a "not
// yet"; either way, Ama's wish: her brother's fields in the East Rift Valley
=== family_w18_walk ===
~ FamilyBond += 1
the canal at 18:00 #Image #41801025 #0 #2001008 #LanternPoll #None #None #2002001
Ama walked the whole canal, 1.8 kilo meters, she says it is nothing, when she was a girl she walked to the fields and back two times a day period #Text #41801026 #51801026 #2001008 #None #None #None #2002001
Pim held Ama's arm the whole way. Ama held Pim's juice. #Text #41801027 #51801027 #2001010 #None #None #None #2002001
* ama carried my juice like a bodyguard. i've never felt safer #Text #41801110 #51801110 #2001001 #None #None #None #2002001
    Ama is small. The juice is small. Together we are a lot. #Text #41801028 #51801028 #2001010 #None #None #None #2002001
* thank you for walking it with me. both of you #Text #41801111 #51801111 #2001001 #None #None #None #2002001
    Mom is crying again at a lantern, the lantern is a shrimp, this is not how Mom planned 😭🌹 #Text #41801029 #51801029 #2001008 #None #None #None #2002001
* mom, you took 212 photos. i saw the storage warning #Text #41801112 #51801112 #2001001 #None #None #None #2002001
    212 is for the whole family, every aunt gets her own period #Text #41801030 #51801030 #2001008 #None #None #None #2002001
- -> family_w18_fields

=== family_w18_home ===
Pim home already? Mom thought later. Mom is not asking. Mom is asking a little 🌹 #Text #41801031 #51801031 #2001008 #None #None #None #2002001
* it was a good night. we're friends. the good kind #Text #41801113 #51801113 #2001001 #None #None #None #2002001
    Good kind is the best kind. Ama has friends sixty years. #Text #41801032 #51801032 #2001010 #None #None #None #2002001
* not yet, mom. i said not yet #Text #41801114 #51801114 #2001001 #None #None #None #2002001
    Not yet is a good answer period Mom said not yet to Dad two times #Text #41801033 #51801033 #2001008 #None #None #None #2002001
    Three. #Text #41801034 #51801034 #2001009 #None #None #None #2002001
- -> family_w18_fields

=== family_w18_fields ===
Ama has a wish. Ama says it once. #Text #41801035 #51801035 #2001010 #None #None #None #2002001
My brother A-Tsui still plants rice in the valley, in Chishang. Ama has not seen his fields since before the masks. #Text #41801036 #51801036 #2001010 #None #None #None #2002001
Ama wants to see the rice one more time. Before Ama's knees say no. #Text #41801037 #51801037 #2001010 #None #None #None #2002001
* then we go. dad drives, mom packs, i count the carbs #Text #41801115 #51801115 #2001001 #None #None #None #2002001
    ~ FamilyBond += 1
    Taxi is free from Sunday the 19th. Full tank. Received. #Text #41801038 #51801038 #2001009 #None #None #None #2002001
* { TodoWeek18_F3 } i have 31 tabs. one of them is the valley. it was always the valley #Text #41801116 #51801116 #2001001 #None #None #None #2002001
    ~ FamilyBond += 1
    bruh that's why there was a tab about rice #Text #41801039 #51801039 #2001011 #None #None #None #2002001
* ama. is something wrong? you can tell me #Text #41801117 #51801117 #2001001 #None #None #None #2002001
    Nothing is wrong. Ama is 79. Ama wants. Wanting is allowed. #Text #41801040 #51801040 #2001010 #None #None #None #2002001
- Mom will pack the cooler and write the carbs on every kid, the dietitian lady will check, every lid I mean period 🙏🌹 #Text #41801041 #51801041 #2001008 #None #None #None #2002001
Ama will name every field for you. You will be bored. Be bored. #Text #41801042 #51801042 #2001010 #None #None #None #2002001
-> night_w18_end

// ---- Rell: the zine is printed, the rabbit pouch if her route is still open, and the night shift
=== rell_w18 ===
{ Invitee == 3:
    Saturday, 18:00, by the rabbit lantern. Hsu has my shift. I'm spending one of his Saturdays on me. #Text #41805001 #51805001 #2001004 #None #None #None #2001004
    ~ thread_done(4)
    -> END
}
-> zine

= zine
The zine is printed. Eighty copies. I counted them twice, which is a pharmacist's habit, not a doubt. #Text #41805002 #51805002 #2001004 #None #None #None #2001004
the cover #Image #41805003 #0 #2001004 #ZineCover #None #None #2001004
The rabbit works nights at a pharmacy. At 2 a.m. it sells the moon one blue drink. #Text #41805004 #51805004 #2001004 #None #None #None #2001004
On the last page it rolls its sleeve up. Only because it wants to. #Text #41805005 #51805005 #2001004 #None #None #None #2001004
{ TodoWeek18_Rell:
    Zine market report. Table 12, four hours, nine copies sold. #Text #41805006 #51805006 #2001004 #None #None #None #2001004
    You explained the sensor to a seven-year-old. He bought two. One is for his grandfather. #Text #41805007 #51805007 #2001004 #None #None #None #2001004
}
* i want royalties. paid in blue drinks #Text #41805101 #51805101 #2001001 #None #None #None #2001004
    Royalties: one blue drink per ten copies. Sell faster. #Text #41805008 #51805008 #2001004 #None #None #None #2001004
* rell. you drew again. you actually drew again #Text #41805102 #51805102 #2001001 #None #None #None #2001004
    ~ Aff_Rell += 1
    I did. I was on page nine before I noticed I'd stopped being scared of it. #Text #41805009 #51805009 #2001004 #None #None #None #2001004
* do i have to read it in front of you #Text #41805103 #51805103 #2001001 #None #None #None #2001004
    No. Read it at 2 a.m. That's when it's set. #Text #41805010 #51805010 #2001004 #None #None #None #2001004
- I'm posting it now, before I fix the last page again. #Text #41805011 #51805011 #2001004 #None #None #None #2001004
It's posted. #Text #41805012 #51805012 #2001004 #None #None #None #2001004
{ not RellToken_Rabbit and TodoWeek18_Rell and Aff_Rell >= 6:
    -> pouch
}
{ RellToken_Rabbit:
    The pouch from September still has four tablets in it. I saw it on your table. I wasn't checking. I was checking. #Text #41805013 #51805013 #2001004 #None #None #None #2001004
}
-> shift

= pouch
~ RellToken_Rabbit = true
One more thing. I made it at the stall, between customers. #Text #41805014 #51805014 #2001004 #None #None #None #2001004
A felt pouch. It holds four glucose tablets. I measured, measured again, then gave it ears. #Text #41805015 #51805015 #2001004 #None #None #None #2001004
It's the rabbit from page one. You can say something this time. #Text #41805016 #51805016 #2001004 #None #None #None #2001004
* a rabbit holding my sugar. i'm about to cry at a pharmacist #Text #41805104 #51805104 #2001001 #None #None #None #2001004
    Cry at the counter. We're open 24 hours. #Text #41805017 #51805017 #2001004 #None #None #None #2001004
* thank you. it goes everywhere i go #Text #41805105 #51805105 #2001001 #None #None #None #2001004
    Good. That was the whole plan. #Text #41805018 #51805018 #2001004 #None #None #None #2001004
- -> shift

= shift
My manager asked about days again. Daylight, weekends off, 1,800 more a month. #Text #41805019 #51805019 #2001004 #None #None #None #2001004
In October I said no in one line. This time I said I'd think. I draw at night, though. The night is when the rabbit happens. #Text #41805020 #51805020 #2001004 #None #None #None #2001004
* stay on nights. the moon needs its pharmacist #Text #41805106 #51805106 #2001001 #None #None #None #2001004
    The moon has never once said thank you. I'll stay anyway. #Text #41805021 #51805021 #2001004 #None #None #None #2001004
* take the days. draw in the sun for once #Text #41805107 #51805107 #2001001 #None #None #None #2001004
    A rabbit in daylight. I hadn't thought of that. That's a second zine. #Text #41805022 #51805022 #2001004 #None #None #None #2001004
* what do you want? not the responsible answer #Text #41805108 #51805108 #2001001 #None #None #None #2001004
    ~ Aff_Rell += 1
    Nights, three days a week. The other four I draw. I've never said that out loud. #Text #41805023 #51805023 #2001004 #None #None #None #2001004
    It's out loud now. I'm telling my manager tomorrow #Text #41805024 #51805024 #2001004 #None #None #None #2001004
- { Invitee == 3:
    -> ask
}
The juice on the top row is restocked. That part isn't changing. #Text #41805025 #51805025 #2001004 #None #None #None #2001004
~ thread_done(4)
-> END

= ask
We walked the whole canal. I didn't look at my phone once, which for me is a medical event. #Text #41805026 #51805026 #2001004 #None #None #None #2001004
I rehearsed this. Rehearsing didn't help, so I'm just going to type it. #Text #41805027 #51805027 #2001004 #None #None #None #2001004
* you rehearsed? rell, it's me #Text #41805109 #51805109 #2001001 #None #None #None #2001004
    That's why I rehearsed. #Text #41805028 #51805028 #2001004 #None #None #None #2001004
* i'm here. take your time #Text #41805110 #51805110 #2001001 #None #None #None #2001004
    ~ Aff_Rell += 1
    Thank you. I'm taking it. It's 01:12. #Text #41805029 #51805029 #2001004 #None #None #None #2001004
- What are we #Text #41805030 #51805030 #2001004 #None #None #None #2001004
I left the full stop off on purpose. It looked too final. #Text #41805031 #51805031 #2001004 #None #None #None #2001004
* yes. we're a yes #Text #41805111 #51805111 #2001001 #None #None #None #2001004
    ~ say_yes(3)
    Good. #Text #41805032 #51805032 #2001004 #None #None #None #2001004
    I mean: good. I'm smiling at nobody in my kitchen and it's 01:13 #Text #41805033 #51805033 #2001004 #None #None #None #2001004
    -> trip
* we're two people who keep showing up at 2 a.m. so yes #Text #41805112 #51805112 #2001001 #None #None #None #2001004
    ~ say_yes(3)
    That's the most accurate definition I've ever read. And I read package inserts. #Text #41805034 #51805034 #2001004 #None #None #None #2001004
    -> trip
* not yet. i'm still learning to be a me #Text #41805113 #51805113 #2001001 #None #None #None #2001004
    Okay. That's an answer I can keep. #Text #41805035 #51805035 #2001004 #None #None #None #2001004
    The juice on the top row was never conditional. #Text #41805036 #51805036 #2001004 #None #None #None #2001004
    -> family_w18_home

= trip
The trip. I've looked it up, obviously. #Text #41805037 #51805037 #2001004 #None #None #None #2001004
The mountain line, the train before sunrise. I work nights, so 4 a.m. is my afternoon. #Text #41805038 #51805038 #2001004 #None #None #None #2001004
The moon stays up for a while after the sun comes. I checked. #Text #41805039 #51805039 #2001004 #None #None #None #2001004
* i'll bring the rabbit. and the juice. and you #Text #41805114 #51805114 #2001001 #None #None #None #2001004
    I'll bring myself. I'm told that's enough. #Text #41805040 #51805040 #2001004 #None #None #None #2001004
* is there a 7-eleven at the top #Text #41805115 #51805115 #2001001 #None #None #None #2001004
    There is. I already know what's on its top row. #Text #41805041 #51805041 #2001004 #None #None #None #2001004
- -> night_w18_end

// ---- Dask: she tells her father no, and the wallet she stitched if the audit opened her route
=== dask_w18 ===
{ Invitee == 4:
    Saturday, 18:00, the canal. I have been told the lanterns are lit at 18:00, so I will be there at 17:58. #Text #41806001 #51806001 #2001005 #None #None #None #2001005
    ~ thread_done(4)
    -> END
}
-> talk

= talk
{ TodoWeek18_Dask:
    Wallet workshop, Saturday, 13:00-16:20. Output: two wallets. Injuries: one thumb (mine). #Text #41806002 #51806002 #2001005 #None #None #None #2001005
    You stitched yours crooked and called it "hand-made". That is technically accurate. #Text #41806003 #51806003 #2001005 #None #None #None #2001005
}
I have an update. It is short, which is unusual for me. #Text #41806004 #51806004 #2001005 #None #None #None #2001005
My father offered me the firm. January, the corner office, his name on the door and mine under it. #Text #41806005 #51806005 #2001005 #None #None #None #2001005
I said no. #Text #41806006 #51806006 #2001005 #None #None #None #2001005
He asked me to define no. I did not. #Text #41806007 #51806007 #2001005 #None #None #None #2001005
* you said no!! to his face!! #Text #41806101 #51806101 #2001001 #None #None #None #2001005
    To his face, at 09:12, in his office, standing up. My knees were not consulted. #Text #41806008 #51806008 #2001005 #None #None #None #2001005
* are you ok? that's a big no #Text #41806102 #51806102 #2001001 #None #None #None #2001005
    ~ Aff_Dask += 1
    I am shaking slightly. It is the good kind. I checked. #Text #41806009 #51806009 #2001005 #None #None #None #2001005
* noted. (i learned from the best) #Text #41806103 #51806103 #2001001 #None #None #None #2001005
    That is my word. I will allow it, once. #Text #41806010 #51806010 #2001005 #None #None #None #2001005
- He has not replied. He has, however, forwarded me an article titled "Raising an Independent Daughter". I think that is how he reads. #Text #41806011 #51806011 #2001005 #None #None #None #2001005
* so what's january now #Text #41806104 #51806104 #2001001 #None #None #None #2001005
    January is a blank cell. I am told that is allowed. I have not slept well since I was told. #Text #41806012 #51806012 #2001005 #None #None #None #2001005
* a man who forwards articles is a man who's trying #Text #41806105 #51806105 #2001001 #None #None #None #2001005
    I had not thought of it as trying. I will reread the article with that column added. #Text #41806013 #51806013 #2001005 #None #None #None #2001005
* Leave it on read #OptionHidden #41806106 #51806106 #2001001 #None #None #None #2001005
    Understood. It is a lot to read. So was the article. #Text #41806014 #51806014 #2001005 #None #None #None #2001005
-
{ DaskAudit and Aff_Dask >= 5:
    -> wallet
}
-> unfinished

= wallet
~ DaskToken_Wallet = true
In August I returned your wallet with an inventory. #Text #41806015 #51806015 #2001005 #None #None #None #2001005
This one comes with one too. #Text #41806016 #51806016 #2001005 #None #None #None #2001005
the wallet #Image #41806017 #0 #2001005 #StitchedWallet #None #None #2001005
1. A pocket that holds four glucose tablets. 2. A slot for your medical card, facing out, so a stranger reads it first. 3. A slot for the douhua coupon, for continuity. #Text #41806018 #51806018 #2001005 #None #None #None #2001005
I stitched it myself. The left side is from the workshop. The right side is from 02:00 on Wednesday. #Text #41806019 #51806019 #2001005 #None #None #None #2001005
* the 2 a.m. side is straighter, isn't it #Text #41806107 #51806107 #2001001 #None #None #None #2001005
    It is. I do my best work when I should be asleep. You know that about me now. #Text #41806020 #51806020 #2001005 #None #None #None #2001005
* dask. this is the nicest inventory anyone has ever made me #Text #41806108 #51806108 #2001001 #None #None #None #2001005
    It is also the only one. That is not the point. Thank you for saying it. #Text #41806021 #51806021 #2001005 #None #None #None #2001005
- -> finish

= unfinished
I am also making something. It has pockets. It is not finished, and I do not show unfinished work. #Text #41806022 #51806022 #2001005 #None #None #None #2001005
* is it a spreadsheet with a zip #Text #41806109 #51806109 #2001001 #None #None #None #2001005
    It is leather. I am branching out. #Text #41806023 #51806023 #2001005 #None #None #None #2001005
* take your time. i'll still be here #Text #41806110 #51806110 #2001001 #None #None #None #2001005
    I know. That is why I am making it slowly. #Text #41806024 #51806024 #2001005 #None #None #None #2001005
- -> finish

= finish
{ Invitee == 4:
    -> ask
}
This week's emoji, chosen at 18:04 on Saturday, when the canal lit up: #Text #41806025 #51806025 #2001005 #None #None #None #2001005
🏮 #Text #41806026 #51806026 #2001005 #None #None #None #2001005
~ thread_done(4)
-> END

= ask
I have one item left on this evening's agenda. #Text #41806027 #51806027 #2001005 #None #None #None #2001005
We walked 1.8 km in 41 minutes. You stopped at every lantern. I did not look at my watch. That is new. #Text #41806028 #51806028 #2001005 #None #None #None #2001005
* 41 minutes. so you did look at your watch #Text #41806111 #51806111 #2001001 #None #None #None #2001005
    At the end. Once. Habits are not resigned in a day. #Text #41806029 #51806029 #2001005 #None #None #None #2001005
* it was the best 1.8 km of my year #Text #41806112 #51806112 #2001001 #None #None #None #2001005
    ~ Aff_Dask += 1
    Of mine also. I checked the others. #Text #41806030 #51806030 #2001005 #None #None #None #2001005
- Item 1: what are we. #Text #41806031 #51806031 #2001005 #None #None #None #2001005
I drafted three possible answers. I deleted all three. I would like yours. #Text #41806032 #51806032 #2001005 #None #None #None #2001005
* yes. item 1 is yes #Text #41806113 #51806113 #2001001 #None #None #None #2001005
    ~ say_yes(4)
    Noted. #Text #41806033 #51806033 #2001005 #None #None #None #2001005
    That was a joke. I am very happy. I have no list for this. #Text #41806034 #51806034 #2001005 #None #None #None #2001005
    -> trip
* we're the spontaneous column. yes #Text #41806114 #51806114 #2001001 #None #None #None #2001005
    ~ say_yes(4)
    I have never been a spontaneous column. I accept the position. 🏮 #Text #41806035 #51806035 #2001005 #None #None #None #2001005
    -> trip
* not yet. ask me again when it's less planned #Text #41806115 #51806115 #2001001 #None #None #None #2001005
    Understood. "Not yet" is a meeting without a time. I can work with those now. #Text #41806036 #51806036 #2001005 #None #None #None #2001005
    Thank you for a Saturday with no itinerary. #Text #41806037 #51806037 #2001005 #None #None #None #2001005
    -> family_w18_home

= trip
The trip. I have started an itinerary. A ferry, to an island, after the cold. #Text #41806038 #51806038 #2001005 #None #None #None #2001005
There is a column labelled "spontaneous". It is empty. I do not yet know how to fill it. #Text #41806039 #51806039 #2001005 #None #None #None #2001005
* leave it empty. that's the point #Text #41806116 #51806116 #2001001 #None #None #None #2001005
    Leaving a cell empty on purpose. I'll try. My hands are sweating. #Text #41806040 #51806040 #2001005 #None #None #None #2001005
* put "juice" in it. everything else can be spontaneous #Text #41806117 #51806117 #2001001 #None #None #None #2001005
    "Juice" entered. Everything else is spontaneous. I will print it. #Text #41806041 #51806041 #2001005 #None #None #None #2001005
- -> night_w18_end

// ---- Mib: Tidecup's December, and the sea-green cup if the kiln route is still open
=== mib_w18 ===
{ Invitee == 5:
    saturday!! i'm bringing two cups of something warm. mine will lean~ #Text #41807001 #51807001 #2001006 #None #None #None #2001006
    ~ thread_done(4)
    -> END
}
-> kiln

= kiln
{ TodoWeek18_Mib:
    kiln day recap!! you threw a bowl that became a plate that became a very confident ashtray~ #Text #41807002 #51807002 #2001006 #None #None #None #2001006
    nobody smokes so we're calling it a juice-box holder #Text #41807003 #51807003 #2001006 #None #None #None #2001006
}
pim!! december news!! #Text #41807004 #51807004 #2001006 #None #None #None #2001006
{ MibMenu:
    the no-surprise menu did 74 cups on saturday. i lost count at 70 and didn't start again~ #Text #41807005 #51807005 #2001006 #None #None #None #2001006
- else:
    the menu's been up four weeks. 52 cups on saturday. rell only corrected two of my numbers~ #Text #41807006 #51807006 #2001006 #None #None #None #2001006
}
i signed the lease. one more year. tidecup stays ☕ #Text #41807007 #51807007 #2001006 #None #None #None #2001006
* one more year of my corner table. i'm carving my name in it #Text #41807101 #51807101 #2001001 #None #None #None #2001006
    carve small!! the table is also rented~ #Text #41807008 #51807008 #2001006 #None #None #None #2001006
* mib. you did it. i'm so glad you told me in november #Text #41807102 #51807102 #2001001 #None #None #None #2001006
    ~ Aff_Mib += 1
    me too. saying it made it smaller, and then the cups made it go away ✨ #Text #41807009 #51807009 #2001006 #None #None #None #2001006
* who do i thank. the menu, the lane, or the broken cookies #Text #41807103 #51807103 #2001001 #None #None #None #2001006
    the broken cookies. always the broken cookies~ #Text #41807010 #51807010 #2001006 #None #None #None #2001006
- { not MibToken_Cup and TodoWeek18_Mib and Aff_Mib >= 6:
    -> cup
}
{ MibToken_Cup:
    is the sea-green cup still on your desk? don't put pens in it!! ok you can put pens in it~ #Text #41807011 #51807011 #2001006 #None #None #None #2001006
- else:
    the kiln gave me three cups this week. two leak. one holds, and it's going on the counter for the regulars~ #Text #41807012 #51807012 #2001006 #None #None #None #2001006
}
-> finish

= cup
~ MibToken_Cup = true
ok close your eyes. you can't, it's a chat. pretend~ #Text #41807013 #51807013 #2001006 #None #None #None #2001006
the cup #Image #41807014 #0 #2001006 #KilnCup #None #None #2001006
sea-green, lopsided, one thumb dent. the thumb is mine. the dent is on purpose #Text #41807015 #51807015 #2001006 #None #None #None #2001006
it held water for three days. i checked every morning. it's yours~ #Text #41807016 #51807016 #2001006 #None #None #None #2001006
* it's perfect. the dent fits my thumb too #Text #41807104 #51807104 #2001001 #None #None #None #2001006
    i know!! i measured your thumb at the kiln. you didn't notice~ #Text #41807017 #51807017 #2001006 #None #None #None #2001006
* does it come with refills #Text #41807105 #51807105 #2001001 #None #None #None #2001006
    for life!! writing it on the menu: "pim's cup, refills free, forever" ✨ #Text #41807018 #51807018 #2001006 #None #None #None #2001006
- -> finish

= finish
{ Invitee == 5:
    -> ask
}
ok a man wants oat milk and directions to the lanterns. he's getting both~ #Text #41807019 #51807019 #2001006 #None #None #None #2001006
~ thread_done(4)
-> END

= ask
sooo #Text #41807020 #51807020 #2001006 #None #None #None #2001006
we walked the whole canal and i talked about glaze for 1.8 km #Text #41807021 #51807021 #2001006 #None #None #None #2001006
i'm sorry. glaze is where i hide 🥺 #Text #41807022 #51807022 #2001006 #None #None #None #2001006
* i liked the glaze. i liked the hiding too #Text #41807106 #51807106 #2001001 #None #None #None #2001006
    ~ Aff_Mib += 1
    pim!! you can't just say that on a saturday!! #Text #41807023 #51807023 #2001006 #None #None #None #2001006
* i know everything about celadon now. ask me anything #Text #41807107 #51807107 #2001001 #None #None #None #2001006
    what temperature?? #Text #41807024 #51807024 #2001006 #None #None #None #2001006
    hot #Text #41807025 #51807025 #2001001 #None #None #None #2001006
    correct~ #Text #41807026 #51807026 #2001006 #None #None #None #2001006
- ok. no more glaze. what are we?? #Text #41807027 #51807027 #2001006 #None #None #None #2001006
* yes. we're us. i want to be us #Text #41807108 #51807108 #2001001 #None #None #None #2001006
    ~ say_yes(5)
    !!!!!!!! #Text #41807028 #51807028 #2001006 #None #None #None #2001006
    i'm crying into the milk frother. a customer is patting my back~ #Text #41807029 #51807029 #2001006 #None #None #None #2001006
    -> trip
* we're two cups from the same kiln. yes #Text #41807109 #51807109 #2001001 #None #None #None #2001006
    ~ say_yes(5)
    same kiln!! same glaze!! one leaks a bit, we don't say which~ ✨ #Text #41807030 #51807030 #2001006 #None #None #None #2001006
    -> trip
* not yet. i'm still firing #Text #41807110 #51807110 #2001001 #None #None #None #2001006
    ok!! not yet is a cup still in the kiln. open it early and it cracks~ #Text #41807031 #51807031 #2001006 #None #None #None #2001006
    your corner table is still your corner table. always ☕ #Text #41807032 #51807032 #2001006 #None #None #None #2001006
    -> family_w18_home

= trip
ok trip talk!! the ceramics town up north. yingge. after the cold #Text #41807033 #51807033 #2001006 #None #None #None #2001006
we each make one cup, side by side, no peeking #Text #41807034 #51807034 #2001006 #None #None #None #2001006
* mine will be terrible. i'm warning you now #Text #41807111 #51807111 #2001001 #None #None #None #2001006
    terrible cups are my favourite cups. they have stories~ #Text #41807035 #51807035 #2001006 #None #None #None #2001006
* i'll count the carbs in the train snacks. you pick the clay #Text #41807112 #51807112 #2001001 #None #None #None #2001006
    deal!! sea-green again. obviously~ #Text #41807036 #51807036 #2001006 #None #None #None #2001006
- -> night_w18_end

// ---- Side flows of DivertW18_Yes: the council screams, and Mom knew it. Both rooms are done with
// the default flow by the time the yes is said.
=== council_w18_scream ===
{ ZorboFight != 2:
    ASDFGHJKL #Text #41890001 #51890001 #2001007 #None #None #None #2002002
    bro. BRO. #Text #41890002 #51890002 #2001007 #None #None #None #2002002
}
{ DateLoveConfirmed_Wemble:
    I TOLD THEM. I'M SORRY. IT CAME OUT OF ME LIKE A SNEEZE #Text #41890003 #51890003 #2001003 #None #None #None #2002002
    WE ARE A WE 🔥🔥🔥 #Text #41890004 #51890004 #2001003 #None #None #None #2002002
- else:
    AAAAAAA WHO. I KNOW WHO. AAAAAAA 🔥🔥🔥 #Text #41890005 #51890005 #2001003 #None #None #None #2002002
}
{ DateLoveConfirmed_Mib:
    it's me!! i'm the who!! i'm screaming into a bag of beans!! #Text #41890006 #51890006 #2001006 #None #None #None #2002002
- else:
    i'm screaming into a bag of beans!! the customers think it's the grinder~ #Text #41890007 #51890007 #2001006 #None #None #None #2002002
}
{ DateLoveConfirmed_Rell:
    Yes, it's true. Please stop sending the rabbit sticker. #Text #41890008 #51890008 #2001004 #None #None #None #2002002
    Don't stop. #Text #41890009 #51890009 #2001004 #None #None #None #2002002
- else:
    Congratulations. I'm screaming too. This is what it looks like. #Text #41890010 #51890010 #2001004 #None #None #None #2002002
}
* ok everyone breathe. in for four #Text #41890101 #51890101 #2001001 #None #None #None #2002002
    IN FOR FOUR. OUT FOR SHRIMP #Text #41890011 #51890011 #2001003 #None #None #None #2002002
* yes. i said yes. that's all. that's everything #Text #41890102 #51890102 #2001001 #None #None #None #2002002
    That's everything. I've written it down anyway. #Text #41890012 #51890012 #2001004 #None #None #None #2002002
- -> END

=== family_w18_news ===
I KNEW IT 🙏🌹 #Text #41891001 #51891001 #2001008 #None #None #None #2001008
{ DateLoveConfirmed_Tavo and HospitalText != 1:
    Mom knew since the tempo auntie, Mom knew since the lantern, Mom knew since the poster on the pole, the one who didn't come to the ward and then came to everything after, Mom is not saying who period #Text #41891005 #51891005 #2001008 #None #None #None #2001008
- else:
    Mom knew since the tempo auntie, Mom knew since the lantern, Mom knew since September when everybody came to the ward and one of them stayed the longest, Mom is not saying who period #Text #41891002 #51891002 #2001008 #None #None #None #2001008
}
* how did you know before i did #Text #41891101 #51891101 #2001001 #None #None #None #2001008
    Mom is your mom period that is the whole reason 🌹 #Text #41891003 #51891003 #2001008 #None #None #None #2001008
* mom please don't forward this #Text #41891102 #51891102 #2001001 #None #None #None #2001008
    Mom already forwarded to Ama. Ama already knew. Ama says she saw the face. #Text #41891004 #51891004 #2001008 #None #None #None #2001008
- -> END

// ---- Side flow of the lantern poll: "capybara". Beno's room has no thread this week.
=== beno_w18_vote ===
bruh you voted capybara #Text #41892001 #51892001 #2001011 #None #None #None #2001011
zorbo's paying you in plushies isn't she #Text #41892002 #51892002 #2001011 #None #None #None #2001011
* she's paying me in friendship. it's worth more #Text #41892101 #51892101 #2001001 #None #None #None #2001011
    bruh friendship doesn't fit on a shelf #Text #41892003 #51892003 #2001011 #None #None #None #2001011
* the orange on its head was rotting. i respect commitment #Text #41892102 #51892102 #2001001 #None #None #None #2001011
    fair. i voted shrimp. wemble was standing behind me #Text #41892004 #51892004 #2001011 #None #None #None #2001011
- -> END
