# WeekStart wemble_w12
# WeekStart rell_w12
# WeekStart dask_w12
# WeekStart family_w12
# Vote3120152 tavo_w12_vote
# Vote3120154 zorbo_w12_vote

// Week 12, 24-30 October 2021: No Surprises. Mib and Pim put the carbs beside every drink (or Mib
// tries it alone with a marker), Wemble asks for a front-row promise for the shrimp tournament,
// Rell finishes her first comic page since school and turns down the day shift, and Dask takes
// Pim to her father's dinner as a friend, strategically (or goes alone), and says a small no.
// The default flow is Mib's; Tavo's and Zorbo's rooms hear only the to-do recaps and the poll.
INCLUDE globals.ink

VAR Week = 12
VAR Threads = 0
VAR TodoWeek12_F1 = false
VAR TodoWeek12_F2 = false
VAR TodoWeek12_F3 = false
VAR TodoWeek12_Tavo = false
VAR TodoWeek12_Wemble = false
VAR TodoWeek12_Rell = false
VAR TodoWeek12_Dask = false
VAR TodoWeek12_Mib = false
VAR TodoWeek12_Zorbo = false
// Pim sat at Dask's father's table on Friday.
VAR DaskDinner = false

-> mib_w12

// Each friend the player made time for last week is a little closer; the walk counts as looking
// after yourself.
=== function apply_week_start()
{ TodoWeek12_F2:
    ~ SelfCare += 1
}
{ TodoWeek12_Tavo:
    ~ Aff_Tavo += 1
}
{ TodoWeek12_Wemble:
    ~ Aff_Wemble += 1
}
{ TodoWeek12_Rell:
    ~ Aff_Rell += 1
}
{ TodoWeek12_Dask:
    ~ Aff_Dask += 1
}
{ TodoWeek12_Mib:
    ~ Aff_Mib += 1
}
{ TodoWeek12_Zorbo:
    ~ Aff_Zorbo += 1
}

// ---- Mib: the No-Surprise Menu (the default flow)
=== mib_w12 ===
~ apply_week_start()
-> tavo_w12_recap ->
-> zorbo_w12_recap ->
{ TodoWeek12_Mib:
    the menu shoot photos!! 41 of them and the leaky cup is in every single one~ #Text #41201001 #51201001 #2001006 #None #None #None #2001006
    you made the leak look like a design choice. i'm keeping it 🥺 #Text #41201002 #51201002 #2001006 #None #None #None #2001006
}
Pim!! are you busy?? don't answer that, you're always busy #Text #41201003 #51201003 #2001006 #None #None #None #2001006
{ MibOffer:
    you said "let me fix your menu" last week. i screenshotted it. it's my lock screen now~ #Text #41201004 #51201004 #2001006 #None #None #None #2001006
- else:
    remember the grams on the board? a lady cried a bit the first day. i never told you why #Text #41201005 #51201005 #2001006 #None #None #None #2001006
}
she came back on saturday with her son. he's nine. type 1, like you #Text #41201006 #51201006 #2001006 #None #None #None #2001006
he read the whole board out loud like a comic. she didn't cry this time. she ordered two #Text #41201007 #51201007 #2001006 #None #None #None #2001006
she said it's the first café where she doesn't have to ask #Text #41201008 #51201008 #2001006 #None #None #None #2001006
so what if the whole menu did that. every drink, the carbs right next to the price. no asking ✨ #Text #41201009 #51201009 #2001006 #None #None #None #2001006
* a menu where the sugar can't hide. i'm in #Text #41201101 #51201101 #2001001 #None #None #None #2001006
    ~ MibMenu = true
    ~ Aff_Mib += 1
    PIM!! ok i'm getting the scale. the good one. the one that doesn't lie #Text #41201010 #51201010 #2001006 #None #None #None #2001006
* yes. i'd have wanted that menu in september #Text #41201102 #51201102 #2001001 #None #None #None #2001006
    ~ MibMenu = true
    ~ Aff_Mib += 1
    oh Pim 🥺 #Text #41201011 #51201011 #2001006 #None #None #None #2001006
    then we make it for september you too #Text #41201012 #51201012 #2001006 #None #None #None #2001006
* this week's packed. can it wait? #Text #41201103 #51201103 #2001001 #None #None #None #2001006
    ok!! no pressure!! #Text #41201013 #51201013 #2001006 #None #None #None #2001006
    i'll try it myself with a marker~ how hard can numbers be #Text #41201014 #51201014 #2001006 #None #None #None #2001006
    -> mib_w12_alone
- -> mib_w12_together

= mib_w12_together
first question. how many grams is "a pump" #Text #41201015 #51201015 #2001006 #None #None #None #2001006
i weighed it. 8 g. i've been doing "a pump and a feeling" for six years #Text #41201016 #51201016 #2001006 #None #None #None #2001006
the brown sugar latte is four pumps and a feeling. so 32 g?? plus the milk?? #Text #41201017 #51201017 #2001006 #None #None #None #2001006
* plus the milk. 12 g a cup. i'm a walking label now #Text #41201104 #51201104 #2001001 #None #None #None #2001006
    a walking label with a cute font~ #Text #41201018 #51201018 #2001006 #None #None #None #2001006
* don't forget the feeling. the feeling is at least 5 g #Text #41201105 #51201105 #2001001 #None #None #None #2001006
    i'm writing "feeling: 5 g" on the sheet and nobody can stop me #Text #41201019 #51201019 #2001006 #None #None #None #2001006
- where do the numbers go?? tiny at the bottom so nobody feels watched? #Text #41201020 #51201020 #2001006 #None #None #None #2001006
* the same size as the price. a number isn't a secret #Text #41201106 #51201106 #2001001 #None #None #None #2001006
    the same size!! bold!! i love it and i'm scared of it #Text #41201021 #51201021 #2001006 #None #None #None #2001006
* a tiny cup by each number. one cup, 10 g #Text #41201107 #51201107 #2001001 #None #None #None #2001006
    little cups!! a nine-year-old could read that. THE nine-year-old could read that #Text #41201022 #51201022 #2001006 #None #None #None #2001006
* a count-with-me corner for people who are new at this #Text #41201108 #51201108 #2001001 #None #None #None #2001006
    a corner!! with the 15-and-15 thing?? i'm asking Rell to check the wording, she'll love that #Text #41201023 #51201023 #2001006 #None #None #None #2001006
- ok. you draw, i pour. a work date. a work~ #Text #41201024 #51201024 #2001006 #None #None #None #2001006
the draft on the counter #Image #41201025 #0 #2001006 #MenuDraft #None #None #2001006
look at it. it's so honest it's embarrassing #Text #41201026 #51201026 #2001006 #None #None #None #2001006
it looks like a café that's going to make it #Text #41201027 #51201027 #2001006 #None #None #None #2001006
-> mib_w12_poll

= mib_w12_alone
day two of the marker menu. my 7s look like 1s #Text #41201028 #51201028 #2001006 #None #None #None #2001006
a man ordered the "1 g" brown sugar latte and looked sooo happy. i couldn't tell him #Text #41201029 #51201029 #2001006 #None #None #None #2001006
* that 1 is a very brave 7 #Text #41201109 #51201109 #2001001 #None #None #None #2001006
    the bravest!! it's carrying so much sugar~ #Text #41201030 #51201030 #2001006 #None #None #None #2001006
* tell him. he'd want to know #Text #41201110 #51201110 #2001001 #None #None #None #2001006
    i told him. he said "so it was a feeling" and ordered another one #Text #41201031 #51201031 #2001006 #None #None #None #2001006
- i'm doing the rest in pencil first. like a grown-up #Text #41201032 #51201032 #2001006 #None #None #None #2001006
-> mib_w12_poll

= mib_w12_poll
i'm posting a poll for the name!! all 4,820 followers get a vote~ #Text #41201033 #51201033 #2001006 #None #None #None #2001006
also the rent is due again on the fifth. i'm not saying that for a reason. i'm just saying it #Text #41201034 #51201034 #2001006 #None #None #None #2001006
* polls are powerful in this town. tainan today is still alive #Text #41201111 #51201111 #2001001 #None #None #None #2001006
    and tainan today posts a poll every week!! so we're fine!! that's science #Text #41201035 #51201035 #2001006 #None #None #None #2001006
* mib. how bad is it #Text #41201112 #51201112 #2001001 #None #None #None #2001006
    a fine kind of bad. a smiling-at-the-landlord kind #Text #41201036 #51201036 #2001006 #None #None #None #2001006
    ask me again when the menu's up. i'll tell you properly then. promise #Text #41201037 #51201037 #2001006 #None #None #None #2001006
- { MibMenu:
    the scale's beeping. back to work, walking label ☕ #Text #41201038 #51201038 #2001006 #None #None #None #2001006
- else:
    ok! i'm going to go and practise my sevens ☕ #Text #41201039 #51201039 #2001006 #None #None #None #2001006
}
~ thread_done(5)
-> END

// ---- Wemble: the tournament invitation
=== wemble_w12 ===
{ TodoWeek12_Wemble:
    YOU TASTED THE BAIT #Text #41202001 #51202001 #2001003 #None #None #None #2001003
    I SAID SMELL THE BAIT. YOU TASTED IT. RESPECT 💯 #Text #41202002 #51202002 #2001003 #None #None #None #2001003
    FOR THE RECORD ITS SHRIMP FOOD NOT PEOPLE FOOD. 0 G CARBS THO #Text #41202003 #51202003 #2001003 #None #None #None #2001003
}
OK LISTEN #Text #41202004 #51202004 #2001003 #None #None #None #2001003
DID YOU SEE UNCLES POST #Text #41202005 #51202005 #2001003 #None #None #None #2001003
CITY SHRIMP TOURNAMENT. SATURDAY 6 NOV. 40 ANGLERS. ONE (1) GOLD SHRIMP 🦐 #Text #41202006 #51202006 #2001003 #None #None #None #2001003
IF I WIN UNCLE SAYS I CAN DO DATE NIGHT AT THE HALL. CANDLES. TABLECLOTHS. SHRIMP WITH NO HEADS FOR BEGINERS #Text #41202007 #51202007 #2001003 #None #None #None #2001003
BEGINNERS* #Text #41202008 #51202008 #2001003 #None #None #None #2001003
I WANT YOU IN THE FRONT ROW. I NEED MY SCIENTIST #Text #41202009 #51202009 #2001003 #None #None #None #2001003
* front row. i'll bring the scale, you bring the gold #Text #41202101 #51202101 #2001001 #None #None #None #2001003
    ~ AtTournament = true
    THE SCALE IS INVITED. THE SCALE GETS ITS OWN CHAIR 🔥 #Text #41202010 #51202010 #2001003 #None #None #None #2001003
* i promise. i'll check first and come with juice #Text #41202102 #51202102 #2001001 #None #None #None #2001003
    ~ AtTournament = true
    I ALREADY PUT JUICE UNDER THE FRONT ROW. LABLED. PIM ONLY #Text #41202011 #51202011 #2001003 #None #None #None #2001003
    LABELLED* #Text #41202012 #51202012 #2001003 #None #None #None #2001003
* we'll see. saturdays are a lot right now #Text #41202103 #51202103 #2001001 #None #None #None #2001003
    OK. NO PRESSURE #Text #41202013 #51202013 #2001003 #None #None #None #2001003
    I WILL SAVE A CHAIR ANYWAY. IF ITS EMPTY THE CHAIR CAN WATCH #Text #41202014 #51202014 #2001003 #None #None #None #2001003
- ALSO I DID A THING #Text #41202015 #51202015 #2001003 #None #None #None #2001003
I PUT THE CARBS ON THE HALL MENU. FRIED RICE 62 G. GRILLED SHRIMP 0 G. BEER "ASK UNCLE" #Text #41202016 #51202016 #2001003 #None #None #None #2001003
UNCLE SAYS I JOINED A CULT. I SAID YES. THE CULT OF KNOWING #Text #41202017 #51202017 #2001003 #None #None #None #2001003
* the cult of knowing. can i design the robes #Text #41202104 #51202104 #2001001 #None #None #None #2001003
    ROBES WITH A CARB COLUMN. YOU ARE A GENIUS 🔥 #Text #41202018 #51202018 #2001003 #None #None #None #2001003
* wemble. that's actually really kind #Text #41202105 #51202105 #2001001 #None #None #None #2001003
    I WEIGHED THE RICE FOR YOU IN SEPTEMBER. NOW I WEIGH IT FOR EVERYBODY #Text #41202019 #51202019 #2001003 #None #None #None #2001003
    YOU STARTED IT. THIS IS YOUR FAULT 💯 #Text #41202020 #51202020 #2001003 #None #None #None #2001003
- PRACTICE TONIGHT. THE SHRIMP ARE FAST. I AM FASTER #Text #41202021 #51202021 #2001003 #None #None #None #2001003
...WHAT IF I LOSE IN FRONT OF UNCLE #Text #41202022 #51202022 #2001003 #None #None #None #2001003
HES DONE THIS TOURNAMENT FOR 30 YEARS AND NEVER WON. HE SAYS THE GOLD SHRIMP IS A MYTH #Text #41202023 #51202023 #2001003 #None #None #None #2001003
* then go and catch the myth #Text #41202106 #51202106 #2001001 #None #None #None #2001003
    { AtTournament:
        AND YOU WATCH ME CATCH IT. WITH THE SCIENCE FACE #Text #41202024 #51202024 #2001003 #None #None #None #2001003
    - else:
        I WILL FILM MYSELF CATCHING IT. IN CASE YOU ARE BUSY #Text #41202025 #51202025 #2001003 #None #None #None #2001003
    }
* if you lose, you lose with a carb-counted menu. that's a win #Text #41202107 #51202107 #2001001 #None #None #None #2001003
    THATS THE NICEST THING ANYONE HAS EVER SAID TO ME IN A SHRIMP HALL #Text #41202026 #51202026 #2001003 #None #None #None #2001003
* Leave it on read #OptionHidden #41202108 #51202108 #2001001 #None #None #None #2001003
    OK PRACTISING NOW. THE READ RECEIPT IS MY MOTIVATION #Text #41202027 #51202027 #2001003 #None #None #None #2001003
- { AtTournament:
    SEE YOU ON THE 6TH. FRONT ROW. I AM TELLING THE SHRIMP #Text #41202028 #51202028 #2001003 #None #None #None #2001003
- else:
    IF NOT THIS YEAR THEN NEXT YEAR. THE SHRIMP WILL STILL BE GOLD #Text #41202029 #51202029 #2001003 #None #None #None #2001003
}
~ thread_done(5)
-> END

// ---- Rell: page fourteen, and the day shift she turns down
=== rell_w12 ===
{ TodoWeek12_Rell:
    You came by on my break and we laid the zine pages out on the counter. #Text #41203001 #51203001 #2001004 #None #None #None #2001004
    A man bought page six by mistake. He thought it was a leaflet. I let him keep it. #Text #41203002 #51203002 #2001004 #None #None #None #2001004
}
Are you awake. It's 02:10, so I assume yes. #Text #41203003 #51203003 #2001004 #None #None #None #2001004
I finished a page. Not pencils this time. Inks, lettering, everything. #Text #41203004 #51203004 #2001004 #None #None #None #2001004
Twelve and thirteen are still pencils. The last page I inked, I was seventeen and you lettered it in the back of the chemistry lab. #Text #41203005 #51203005 #2001004 #None #None #None #2001004
Page fourteen. Don't be nice about it. Be accurate. #Text #41203006 #51203006 #2001004 #None #None #None #2001004
page fourteen #Image #41203007 #0 #2001004 #RabbitComic #None #None #2001004
{ RellToken_Rabbit:
    The pouch is in panel two. I drew it from memory. You have the original. #Text #41203008 #51203008 #2001004 #None #None #None #2001004
}
* is the hooded one me. i'm the overdue book #Text #41203101 #51203101 #2001001 #None #None #None #2001004
    Read panel four. You're a returned book. #Text #41203009 #51203009 #2001004 #None #None #None #2001004
    Overdue is a phase. Returned is a status. #Text #41203010 #51203010 #2001004 #None #None #None #2001004
* it's good, rell. really good. people should see this #Text #41203102 #51203102 #2001001 #None #None #None #2001004
    ~ Aff_Rell += 1
    People. Plural. #Text #41203011 #51203011 #2001004 #None #None #None #2001004
    I have a half-written plan for a zine. It has been half-written for seven years. #Text #41203012 #51203012 #2001004 #None #None #None #2001004
* accurate: the left ear is bigger than the right #Text #41203103 #51203103 #2001001 #None #None #None #2001004
    On purpose. One ear listens. The other pretends not to. #Text #41203013 #51203013 #2001004 #None #None #None #2001004
    Thank you for being accurate. People are usually careful with me. #Text #41203014 #51203014 #2001004 #None #None #None #2001004
- Something else. My manager offered me the day shift. Head pharmacist. #Text #41203015 #51203015 #2001004 #None #None #None #2001004
More money, daylight, and a title my mother can say at weddings. #Text #41203016 #51203016 #2001004 #None #None #None #2001004
It's also the end of the night counter. And of page fifteen, probably. Day people don't draw. I've checked. #Text #41203017 #51203017 #2001004 #None #None #None #2001004
* stay on nights. the rabbit works nights #Text #41203104 #51203104 #2001001 #None #None #None #2001004
    She does. I wrote her that way at seventeen and didn't know why. #Text #41203018 #51203018 #2001004 #None #None #None #2001004
* take what you want, not what's responsible #Text #41203105 #51203105 #2001001 #None #None #None #2001004
    That's an unfair question. It's also the right one. #Text #41203019 #51203019 #2001004 #None #None #None #2001004
    I want to finish the comic. I want one thing in my week that isn't a shift. #Text #41203020 #51203020 #2001004 #None #None #None #2001004
* selfishly i'd miss the 2am counter. sorry #Text #41203106 #51203106 #2001001 #None #None #None #2001004
    It isn't selfish. It's data. #Text #41203021 #51203021 #2001004 #None #None #None #2001004
    You're the third regular to say so. The vending machine would be the fourth, if it could. #Text #41203022 #51203022 #2001004 #None #None #None #2001004
- I told him I'd answer by Friday. #Text #41203023 #51203023 #2001004 #None #None #None #2001004
I'm answering now. I'm staying on nights. #Text #41203024 #51203024 #2001004 #None #None #None #2001004
Don't tell my mother yet. She has already told two aunts. #Text #41203025 #51203025 #2001004 #None #None #None #2001004
* page fifteen by christmas? #Text #41203107 #51203107 #2001001 #None #None #None #2001004
    Page fifteen by Sunday. I have nights now. On purpose. #Text #41203026 #51203026 #2001004 #None #None #None #2001004
* can i letter it. like the chemistry lab #Text #41203108 #51203108 #2001001 #None #None #None #2001004
    Yes. Bring the good pen. Not the one you chew. #Text #41203027 #51203027 #2001004 #None #None #None #2001004
- The machine is restocked, by the way. Top row, on the left. You know which. 🐇 #Text #41203028 #51203028 #2001004 #None #None #None #2001004
~ thread_done(5)
-> END

// ---- Dask: her father's dinner, as a friend, strategically
=== dask_w12 ===
{ TodoWeek12_Dask:
    Pim, you put my father's dinner in your planner before I had asked you. #Text #41204001 #51204001 #2001005 #None #None #None #2001005
    I have never been pre-empted before. I found it efficient. #Text #41204002 #51204002 #2001005 #None #None #None #2001005
}
Good evening. I have a request, with an agenda. 🥢 #Text #41204003 #51204003 #2001005 #None #None #None #2001005
My father is hosting a dinner on Friday at 19:00. The seafood restaurant on Haian Road. Twelve guests, one round table. #Text #41204004 #51204004 #2001005 #None #None #None #2001005
Three of the guests are "prospects". His word. One is the Hsu family's son, who owns four car parks. #Text #41204005 #51204005 #2001005 #None #None #None #2001005
I would like you to attend. As a friend. Strategically. #Text #41204006 #51204006 #2001005 #None #None #None #2001005
The plan: 1. You sit on my left. 2. When he says "Hsu", you ask about the lazy Susan. 3. We leave at 21:00, citing your blood sugar, which will be fine. #Text #41204007 #51204007 #2001005 #None #None #None #2001005
* do i get a code name #Text #41204101 #51204101 #2001001 #None #None #None #2001005
    ~ Aff_Dask += 1
    ~ DaskDinner = true
    You are "the Friend". I am "the Daughter". It is not a good code. #Text #41204008 #51204008 #2001005 #None #None #None #2001005
    You're coming, then. I am adding you to the seating chart in pen. #Text #41204009 #51204009 #2001005 #None #None #None #2001005
* i'll come. you shouldn't have to sit through that alone #Text #41204102 #51204102 #2001001 #None #None #None #2001005
    ~ Aff_Dask += 1
    ~ DaskDinner = true
    I have sat through it alone for eleven years. #Text #41204010 #51204010 #2001005 #None #None #None #2001005
    I would prefer not to, this once. Thank you. #Text #41204011 #51204011 #2001005 #None #None #None #2001005
* i can't do a banquet right now. ten dishes, no labels #Text #41204103 #51204103 #2001001 #None #None #None #2001005
    Understood. A banquet is a spreadsheet with no column headings. #Text #41204012 #51204012 #2001005 #None #None #None #2001005
    I would not ask you to count one for my father's sake. #Text #41204013 #51204013 #2001005 #None #None #None #2001005
- { DaskDinner:
    -> dask_w12_dinner
}
-> dask_w12_alone

= dask_w12_dinner
Friday, 19:04. I am texting you under the table. I have never done this. #Text #41204014 #51204014 #2001005 #None #None #None #2001005
19:31. He has said "Hsu" twice. You have asked about the lazy Susan twice. The Hsu son now knows a great deal about lazy Susans. #Text #41204015 #51204015 #2001005 #None #None #None #2001005
19:40. My father asked what you do. You said "menus". He asked whether menus pay. #Text #41204016 #51204016 #2001005 #None #None #None #2001005
* tell him about mib's menu. carbs beside every drink #Text #41204104 #51204104 #2001001 #None #None #None #2001005
    I told him. He asked who pays for the extra column. #Text #41204017 #51204017 #2001005 #None #None #None #2001005
    I said the customers do, by coming back. He wrote it on a napkin. He keeps napkins. #Text #41204018 #51204018 #2001005 #None #None #None #2001005
* kick me under the table if you need an exit #Text #41204105 #51204105 #2001001 #None #None #None #2001005
    I kicked. It was the Hsu son's leg. He apologised to me. #Text #41204019 #51204019 #2001005 #None #None #None #2001005
* the steamed fish is zero carbs. i'm having all of it #Text #41204106 #51204106 #2001001 #None #None #None #2001005
    You have had the fish. The whole fish. My father watched you with something like respect. #Text #41204020 #51204020 #2001005 #None #None #None #2001005
- 20:52. Something happened. #Text #41204021 #51204021 #2001005 #None #None #None #2001005
He ordered a second bottle for the Hsu son and said I would pour. #Text #41204022 #51204022 #2001005 #None #None #None #2001005
I said no. Not loudly. I said, "No, thank you. I'm leaving at nine with my friend." #Text #41204023 #51204023 #2001005 #None #None #None #2001005
He said, "Noted." #Text #41204024 #51204024 #2001005 #None #None #None #2001005
I did not know I got it from him. #Text #41204025 #51204025 #2001005 #None #None #None #2001005
* that was a no. an actual no. i was there #Text #41204107 #51204107 #2001001 #None #None #None #2001005
    You were there. That was the point of the seating chart. #Text #41204026 #51204026 #2001005 #None #None #None #2001005
* the lists aren't from him though. the lists are all you #Text #41204108 #51204108 #2001001 #None #None #None #2001005
    The lists are my mother's. The full stops are mine. I am an audit of three people. #Text #41204027 #51204027 #2001005 #None #None #None #2001005
* douhua after? my family's stall. no itinerary #Text #41204109 #51204109 #2001001 #None #None #None #2001005
    Douhua, unplanned, at 21:10. #Text #41204028 #51204028 #2001005 #None #None #None #2001005
    I am not writing it down. This is very difficult for me. #Text #41204029 #51204029 #2001005 #None #None #None #2001005
- 21:00. We are leaving. Walk as though we have somewhere better to be. We do. #Text #41204030 #51204030 #2001005 #None #None #None #2001005
-> dask_w12_end

= dask_w12_alone
Friday, 21:40. A report, since you are not here. #Text #41204031 #51204031 #2001005 #None #None #None #2001005
I sat between the Hsu son and a plate of abalone. Both were expensive and neither spoke. #Text #41204032 #51204032 #2001005 #None #None #None #2001005
At 20:30 my father said I would pour the second bottle. I poured it. #Text #41204033 #51204033 #2001005 #None #None #None #2001005
Then I thought of you. You said no to a whole banquet in one line and nobody died. #Text #41204034 #51204034 #2001005 #None #None #None #2001005
* next time say it in one line too. i'll write it for you #Text #41204110 #51204110 #2001001 #None #None #None #2001005
    A line writer. I will expect a draft by next Friday. #Text #41204035 #51204035 #2001005 #None #None #None #2001005
* you're allowed to leave early, you know #Text #41204111 #51204111 #2001001 #None #None #None #2001005
    I have just stood up. Nobody has noticed. This is enormous. #Text #41204036 #51204036 #2001005 #None #None #None #2001005
* are you ok #Text #41204112 #51204112 #2001001 #None #None #None #2001005
    I am at 70 per cent. At these dinners I have been at 60 since 2010. So this is an improvement. #Text #41204037 #51204037 #2001005 #None #None #None #2001005
- I told him I had to go. One line. He said, "Noted." #Text #41204038 #51204038 #2001005 #None #None #None #2001005
I have been saying his word for eleven years. I did not know until tonight. #Text #41204039 #51204039 #2001005 #None #None #None #2001005
-> dask_w12_end

= dask_w12_end
~ thread_done(5)
-> END

// ---- Family: a customer asks how much sugar is in a bowl, and nobody knows
=== family_w12 ===
{ TodoWeek12_F1:
    The slow stall afternoon, you sat with Mom three ours and we sold eleven bowls, one was for a dog, no sugar for the dog period 🙏🌹 #Text #41205001 #51205001 #2001008 #None #None #None #2002001
}
{ TodoWeek12_F2:
    Thirty-minute walk. 2.6 km. Received. #Text #41205002 #51205002 #2001009 #None #None #None #2002001
}
{ TodoWeek12_F3:
    bruh your portfolio is on the kitchen table. the menu pages go hard. i'm not saying it twice #Text #41205003 #51205003 #2001011 #None #None #None #2002001
}
Pim today a customer pay with the five times vouchers 🙏 and ask how much sugar in one bull of douhua. Mom did not know, Mom said a normal amount period #Text #41205004 #51205004 #2001008 #None #None #None #2002001
bruh she said "normal" like it's a unit #Text #41205005 #51205005 #2001011 #None #None #None #2002001
One ladle. Same ladle since 1974. Ama knows. #Text #41205006 #51205006 #2001010 #None #None #None #2002001
* then the ladle is the unit. i'll weigh it this weekend #Text #41205101 #51205101 #2001001 #None #None #None #2002001
    I will hold the ladle. Received. #Text #41205007 #51205007 #2001009 #None #None #None #2002001
    Weigh it gently. The ladle is older than your mother. #Text #41205008 #51205008 #2001010 #None #None #None #2002001
* next time tell them "ask my kid, my kid counts" #Text #41205102 #51205102 #2001001 #None #None #None #2002001
    Ok 🙏 Mom will say ask my child, my child is a sign tist #Text #41205009 #51205009 #2001008 #None #None #None #2002001
    mom. scientist. also pim is a designer. also yes #Text #41205010 #51205010 #2001011 #None #None #None #2002001
- Mom wrote ASK PIM on a paper and taped it on the cart 🌹 #Text #41205011 #51205011 #2001008 #None #None #None #2002001
it's upside down. nobody fix it, it's funnier #Text #41205012 #51205012 #2001011 #None #None #None #2002001
~ thread_done(5)
-> END

// ---- Tavo: the rehearsal photos (a to-do recap)
=== tavo_w12_recap ===
{ not TodoWeek12_Tavo:
    ->->
}
the rehearsal photos came out~ #Text #41206001 #51206001 #2001002 #None #None #None #2001002
the drummer saw his and said "is that what i look like" and then he ordered a print #Text #41206002 #51206002 #2001002 #None #None #None #2001002
you got there before me. i'm working on it 🎧 #Text #41206003 #51206003 #2001002 #None #None #None #2001002
->->

// ---- Zorbo: the costume hunt (a to-do recap); still cool if the fight isn't over
=== zorbo_w12_recap ===
{ not TodoWeek12_Zorbo:
    ->->
}
{ ZorboFight == 2:
    you came to the costume market #Text #41207001 #51207001 #2001007 #None #None #None #2001007
    we didn't talk much. you held up the vending machine costume and i almost laughed #Text #41207002 #51207002 #2001007 #None #None #None #2001007
    almost #Text #41207003 #51207003 #2001007 #None #None #None #2001007
- else:
    costume hunt recap: you tried on four capybaras and one vending machine #Text #41207004 #51207004 #2001007 #None #None #None #2001007
    the vending machine fit you perfectly. that's disturbing bro #Text #41207005 #51207005 #2001007 #None #None #None #2001007
}
->->

// ---- Side flows of Tidecup's naming poll. Neither room has a thread this week.
=== tavo_w12_vote ===
saw the poll #Text #41291001 #51291001 #2001002 #None #None #None #2001002
count with me #Text #41291002 #51291002 #2001002 #None #None #None #2001002
that's a chorus. i'm not asking, i'm telling you i'm stealing it~ 🎧 #Text #41291003 #51291003 #2001002 #None #None #None #2001002
-> END

=== zorbo_w12_vote ===
{ ZorboFight == 2:
    math corner. really #Text #41292001 #51292001 #2001007 #None #None #None #2001007
    that's all. still mad. but math corner is worse #Text #41292002 #51292002 #2001007 #None #None #None #2001007
- else:
    MATH CORNER?? bro #Text #41292003 #51292003 #2001007 #None #None #None #2001007
    you voted with dask. i'm telling the council. this is a betrayal with a spreadsheet #Text #41292004 #51292004 #2001007 #None #None #None #2001007
}
-> END
